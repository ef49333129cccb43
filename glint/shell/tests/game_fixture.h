#pragma once
// The game's windows on the headless host, made as the program makes them: a main
// window with the four panels, the board window (class "Game" with BoardWndProc)
// and a stand-in score list that records the texts it is given. The game object and
// its view go into the program's record (TheProgram().session, which a test reaches
// as `session`); the board window's destruction frees them.
#include "stores/game_settings.h"
#include "engine/game_state.h"
#include "shell/program.h"
#include "win32/user/testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ListText {
    int row;
    int subItem;
    std::string text;
    bool operator==(const ListText&) const = default;
};

class GameWindows {
public:
    // Needs a live HeadlessSession.
    GameWindows();
    ~GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    // Resets the process-wide state, makes the game object and configures it.
    GameState& Start(const GameSettingsRecord& settings = kDefaultGameSettings, int cellSize = 20);
    // What the New Game command does with the engine: clear, new game, running.
    void NewGame();
    // The sound the game plays per group: 1276 samples at 11,000 per second, 116 ms.
    static constexpr host::Millis kWaveMs = 116;

    HWND main = nullptr;
    HWND board = nullptr;
    HWND score = nullptr;
    HWND level = nullptr;
    HWND mode = nullptr;
    HWND next = nullptr;
    HWND list = nullptr;
    std::vector<BYTE> wave;

    // Seen by the stand-ins since Start.
    static std::vector<ListText> listTexts; // LVM_SETITEMTEXTA on the score list
    static std::vector<WPARAM> speeds;      // WM_SETSPEED intervals on the board window
    static int gameOvers;                   // WM_GAMEOVER on the main window
};

// A test with its own headless session and the game's windows.
class GameTest : public ::testing::Test {
protected:
    host::HeadlessHost& host() { return headless.host(); }
    // Puts colours into the well, bottom first, column by column: cells[c] lists column c.
    void Fill(const std::vector<std::vector<int>>& cells);
    // The centre pixel of a board cell.
    gfx::Pixel CellPixel(int col, int row);

    win32::testing::HeadlessSession headless;
    GameWindows windows;
    Session& session = TheProgram().session;
};

// 0x00RRGGBB of a COLORREF, as pixels are read.
inline gfx::Pixel PixelOf(COLORREF c) { return gfx::Pixel((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c)); }
