/*
 * Builds the game's windows for tests: a main window, the board window, the panels and a score
 * list, with procedures that record what the game sends. Speed messages go into speeds before the
 * real BoardWndProc sees them, list item texts go into listTexts, and each game-over message is
 * counted and stops the timer. Start resets the program record, lays out the windows for the well
 * and cell size, and makes the view and the game object. NewGame, which needs Start first, begins
 * a game. CellPixel reads the board pixel at a cell's centre.
 */
#include "shell/tests/game_fixture.h"

#include "presentation/messages.h"
#include "presentation/panels.h"
#include "shell/board_window.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

// These are static, so they outlive any one fixture; Start clears them.
std::vector<ListText> GameWindows::listTexts;
std::vector<WPARAM> GameWindows::speeds;
int GameWindows::gameOvers = 0;

#ifndef BS_GROUPBOX
#define BS_GROUPBOX 0x00000007L
#endif

namespace {

// The board's place in the main window. CellPixel reads from the board window itself, so these
// offsets do not enter it.
constexpr int kBoardLeft = 5;
constexpr int kBoardTop = 10;

// The main window's painting, and its game-over handling short of the name dialog.
LRESULT CALLBACK TestMainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Session& s = TheProgram().session;
    if (message == WM_PAINT) {
        PaintMainWindow(hwnd, s.game.get());
        return 0;
    }
    if (message == WM_GAMEOVER) {
        ++GameWindows::gameOvers;
        // Only a running game with a game object has a timer to kill; a repeated message is just
        // counted.
        if (s.gameRunning && s.game) {
            KillTimer(s.view->hwndBoard, GAME_TIMER_ID);
            s.gameRunning = 0;
        }
        return 1;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK RecordingBoardProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every WM_SETSPEED is recorded, even one that keeps the same interval, and then the real
    // board procedure handles it.
    if (message == WM_SETSPEED) GameWindows::speeds.push_back(wParam);
    return BoardWndProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK TestListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LVM_SETITEMTEXTA) {
        const auto* item = reinterpret_cast<const LVITEMA*>(lParam);
        // Item texts are recorded and never reach a real list view. TRUE reports success to the
        // sender.
        GameWindows::listTexts.push_back({int(wParam), item->iSubItem, item->pszText});
        return TRUE;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK StandInPanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Register(const char* name, WNDPROC proc)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    // COLOR_MENU + 1 follows the system-colour brush convention, so unpainted areas show the menu
    // colour.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1));
    wc.lpszClassName = name;
    // The result is not checked: when a later fixture registers a class that already exists, the
    // call fails and the first registration stays.
    RegisterClassExA(&wc);
}

HWND Child(const char* cls, const char* text, DWORD style, DWORD exStyle, HWND parent)
{
    // Windows are created at zero size; Start gives them their places.
    return CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// A RIFF WAVE image: PCM, mono, 8 bits, 11,000 samples per second, 1,276 samples.
std::vector<BYTE> MakeWave()
{
    // 44 bytes is the size of the canonical PCM WAVE header.
    constexpr std::uint32_t kSamples = 1276, kRate = 11000, kHeader = 44;
    std::vector<BYTE> w(kHeader + kSamples);
    std::size_t at = 0;
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) w[at++] = BYTE(value >> (8 * i));
    };
    auto tag = [&](const char(&name)[5]) {
        put(std::uint32_t(name[0] | name[1] << 8 | name[2] << 16 | name[3] << 24), 4);
    };
    tag("RIFF");
    // The RIFF size counts everything after its own 8 bytes: 36 + 1276 = 1312.
    put(kHeader - 8 + kSamples, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kRate, 4);
    // At 8 bits mono, each sample is one byte, so bytes per second equal the sample rate.
    put(kRate, 4); // bytes per second
    put(1, 2);     // block size
    put(8, 2);     // bits
    tag("data");
    put(kSamples, 4);
    // The samples switch every 10: i from 0 to 9 gives 88, and 10 to 19 gives 168.
    for (std::uint32_t i = 0; i < kSamples; ++i)
        w[at++] = BYTE((i / 10) % 2 ? 168 : 88); // a square wave around the 8-bit midpoint
    return w;
}

} // namespace

GameWindows::GameWindows() : wave(MakeWave())
{
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    // A button class is registered here only when none exists yet, so an existing one is never
    // replaced.
    if (!GetClassInfoExA(GetModuleHandleA(nullptr), "button", &existing))
        Register("button", StandInPanelProc); // until the standard controls exist
    Register("GlintTestMain", TestMainProc);
    Register("Game", RecordingBoardProc);
    Register("GlintTestList", TestListProc);

    main = CreateWindowExA(0, "GlintTestMain", "Prism Stacks 1.2", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
    score = Child("button", "Score", BS_GROUPBOX, 0, main);
    level = Child("button", "Level", BS_GROUPBOX, 0, main);
    mode = Child("button", "Game Mode", BS_GROUPBOX, 0, main);
    next = Child("button", "Next", BS_GROUPBOX, 0, main);
    // Class "Game" is the recording procedure registered above, so the game drives its real board
    // procedure through it.
    board = Child("Game", "Game", 0, WS_EX_STATICEDGE, main);
    list = Child("GlintTestList", "Score Table", LVS_REPORT | LVS_SINGLESEL, WS_EX_STATICEDGE, main);
}

GameWindows::~GameWindows()
{
    Session& s = TheProgram().session;
    DestroyWindow(main); // the board window's destruction frees the game object
    // Cleared after the windows go, so the next fixture begins with nothing running.
    s.gameRunning = 0;
}

GameState& GameWindows::Start(const GameSettingsRecord& settings, int cellSize)
{
    Session& s = TheProgram().session;
    ResetProgram(); // a fresh record: no game, the dithered colours, nothing running
    ResetRecords(s.scoreTable);
    // Row 9 gets the name kLiveRowName; snprintf with "%s" cuts it to the field and ends it with a
    // NUL.
    std::snprintf(s.scoreTable[9].name, sizeof s.scoreTable[9].name, "%s", kLiveRowName);
    s.gameSettings = settings;
    listTexts.clear();
    speeds.clear();
    gameOvers = 0;

    // The places the layout gives the windows for this well and cell size.
    const int bw = settings.width * cellSize, bh = settings.height * cellSize;
    // For example, a 20 x 30 well at cell size 12 gives bw 240 and bh 360, so h = max(380, 388) =
    // 388 and the main window is 425 x 388.
    const int h = std::max(bh + 20, 388);
    MoveWindow(main, 0, 0, bw + 185, h, TRUE);
    MoveWindow(board, kBoardLeft, kBoardTop, bw + 2, bh + 2, TRUE);
    MoveWindow(score, bw + 15, 10, 100, 50, TRUE);
    MoveWindow(level, bw + 15, 60, 100, 50, TRUE);
    MoveWindow(mode, bw + 15, 110, 100, 50, TRUE);
    MoveWindow(next, bw + 120, 10, 60, 150, TRUE);
    // With the same numbers, the list is max(202, 210) = 210 high.
    MoveWindow(list, bw + 15, 170, 165, std::max(bh - 158, h - 178), TRUE);

    // The view keeps pointers to the fixture's wave bytes and the session's colour table. The wave
    // member is destroyed after the destructor has taken down the main window.
    s.view = std::make_unique<PlayView>(main, board, score, level, mode, next, list, wave.data(),
                                        s.currentColors.data(), s.scoreTable);
    // The game object is built on the view, so the view is made first; ResetProgram frees them in
    // the reverse order.
    s.game = std::make_unique<GameState>(*s.view);
    s.game->Configure(settings.width, settings.height, settings.colorCount, settings.criticalMass,
                      settings.columnLength, cellSize, settings.sound, settings.showNext);
    // Pumping lets the windows apply their moves and paint before a test reads pixels.
    win32::testing::PumpUntilIdle();
    return *s.game;
}

void GameWindows::NewGame()
{
    Session& s = TheProgram().session;
    // The view's windows are cleared before the new game spawns its first column.
    s.view->ClearWindows();
    s.game->NewGame();
    s.gameRunning = 1;
}

void GameTest::Fill(const std::vector<std::vector<int>>& cells)
{
    // cells[c] lists column c from the bottom row up. Lists that are shorter or missing leave the
    // cells above them untouched.
    for (std::size_t c = 0; c < cells.size(); ++c)
        for (std::size_t r = 0; r < cells[c].size(); ++r)
            session.game->board[std::size_t(session.game->CellIndex(int(c), int(r)))] = cells[c][r];
}

gfx::Pixel GameTest::CellPixel(int col, int row)
{
    const int c = session.game->cellSize;
    // Rows count up from the bottom, while screen y counts down from the top. With cellSize 24 and
    // height 18, row 0 of column 1 is read at (36, 420).
    return win32::testing::PixelAt(windows.board, col * c + c / 2, (session.game->height - row - 1) * c + c / 2);
}
