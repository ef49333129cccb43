#pragma once
// The values of the program's record under the names the tests use: those of the
// parts that work on them.
#include "shell/program.h"

inline Session& gameSession = TheProgram().session;
inline std::unique_ptr<GameState>& game = TheProgram().session.game;
inline std::unique_ptr<PlayView>& gameView = TheProgram().session.view;
inline GameSettingsRecord& GameSettings = TheProgram().session.gameSettings;
inline ScoreRecord (&ScoreTable)[kScoreRows] = TheProgram().session.scoreTable;
inline int& gameRunning = TheProgram().session.gameRunning;
inline ColorTable& CurrentColors = TheProgram().session.currentColors;
inline char (&playerName)[kPlayerNameLength + 1] = TheProgram().session.playerName;
inline HWND& hwndMain = TheProgram().hwndMain;
