#pragma once
// What the settings, the score table and the menu commands work on for the whole run:
// the game object with its view, the settings record, the score table, the player's
// name, whether a game runs, and the live colour table. The shell's record holds the
// one session; every operation of this layer is given it.
#include "stores/game_settings.h"
#include "engine/game_state.h"
#include "presentation/colors.h"
#include "stores/control_keys.h"
#include "settings/game_over.h"
#include "settings/play_view.h"
#include "settings/score_table.h"

#include <memory>

struct Session {
    // The view first: the game refers to it, so it goes last.
    std::unique_ptr<PlayView> view;
    std::unique_ptr<GameState> game;

    // What the next Configure uses.
    GameSettingsRecord gameSettings = kDefaultGameSettings;
    // The table of the game mode in play, 320 bytes as stored; row 0 is the best.
    ScoreRecord scoreTable[kScoreRows] = {};
    // The table of the game mode in play came from the score keeper: the result goes back there.
    bool tableKept = false;
    // The player has been told that the settings could not be saved.
    bool settingsNotSavedTold = false;
    // The name typed at the last good game of this run.
    char playerName[kPlayerNameLength + 1] = "";
    // 1 while a game is in play and not paused; ticks and keys act only then.
    int gameRunning = 0;
    // A game paused by minimising, to be resumed by restoring.
    bool resumeOnRestore = false;
    // What the Game Settings dialog opened with.
    GameSettingsRecord dialogSnapshot = kDefaultGameSettings;
    // The player's keys and repeat, and what the "Control keys" dialog shows of them
    // (with the action whose key cap waits for a key, -1 for none).
    ControlKeys controls = kDefaultControlKeys;
    ControlKeys dialogControls = kDefaultControlKeys;
    int dialogKeyWaiting = -1;
    // The table that translates a pause key other than the Pause key; none for that one.
    HACCEL pauseAccelerator = nullptr;
    // Every drawing takes its colours from here; the dithered style at start.
    ColorTable currentColors = DitheredColorTable();
};
