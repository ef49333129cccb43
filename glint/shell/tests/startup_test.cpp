// The start-up, the layout, the message loop with its accelerator and the ways the
// program ends, on the headless host.
#include "shell/tests/program_fixture.h"
#include "presentation/window_view.h"

#include "presentation/messages.h"
#include "presentation/layout.h"
#include "resources/resource_ids.h"
#include "settings/score_table.h"
#include "shell/board_window.h"
#include "shell/main_window.h"
#include "shell/program.h"

#include <cstring>

using win32::testing::PressKey;
using win32::testing::PumpFor;
using win32::testing::PumpUntilIdle;

using StartUpTest = ProgramTest;

// Start runs on an empty store, so the settings it writes must be the defaults.
TEST_F(StartUpTest, AFirstStartStoresTheDefaultsAndPlaysAtOnce)
{
    ASSERT_TRUE(Start());

    // The stored value is compared byte for byte with the record's own memory, seven 32-bit fields
    // in native order.
    const GameSettingsRecord defaults{6, 18, 6, 3, 3, 1, 1};
    std::vector<BYTE> expected(sizeof defaults);
    std::memcpy(expected.data(), &defaults, sizeof defaults);
    EXPECT_EQ(StoredSettings(), expected);

    char title[64];
    GetWindowTextA(TheProgram().hwndMain, title, sizeof title);
    EXPECT_STREQ(title, "Prism Stacks 1.2");
    EXPECT_EQ(MenuState(IDM_PAUSE) & MF_GRAYED, 0u);
    EXPECT_EQ(MenuState(IDM_DITHERED) & MF_CHECKED, UINT(MF_CHECKED));
    EXPECT_EQ(MenuState(IDM_SOUND) & MF_CHECKED, UINT(MF_CHECKED));
    EXPECT_EQ(MenuState(IDM_SHOWNEXT) & MF_CHECKED, UINT(MF_CHECKED));

    // With no scores stored, the nine places show "empty" and 0. Row 9 is the player's own row.
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(ListText(row, 0), "empty");
        EXPECT_EQ(ListText(row, 1), "0");
    }
    EXPECT_EQ(ListText(9, 0), "YOU   ---->");

    // The first column comes into the top row with the first tick, one second in.
    EXPECT_EQ(session.gameRunning, 1);
    EXPECT_EQ(session.game->columnRow, session.game->height);
    PumpFor(1000);
    EXPECT_EQ(session.game->columnRow, session.game->height - 1);
    // Once the column is in the top row, its first block's colour shows in the board window.
    EXPECT_EQ(ColumnPixel(), PixelOfColor(session.view->palette[session.game->column[0]]));
}

TEST_F(StartUpTest, StoredSettingsShapeTheFirstGameAndTheTicks)
{
    // Sound and showNext are stored as 0 here, so their menu items must start unchecked.
    StoreSettings({7, 20, 8, 4, 2, 0, 0});
    ASSERT_TRUE(Start());
    EXPECT_EQ(session.game->width, 7);
    EXPECT_EQ(session.game->height, 20);
    EXPECT_EQ(session.game->colorCount, 8);
    EXPECT_EQ(session.game->criticalMass, 4);
    EXPECT_EQ(session.game->columnLength, 2);
    EXPECT_EQ(MenuState(IDM_SOUND) & MF_CHECKED, 0u);
    EXPECT_EQ(MenuState(IDM_SHOWNEXT) & MF_CHECKED, 0u);
}

// Each case is a work area, a well size, and the cell size, window rectangle and list height the
// layout must give.
struct LayoutCase {
    RECT workArea;
    int width, height;
    int cellSize;
    RECT window; // left, top, right, bottom; all zero: not given
    int listHeight;
};

TEST_F(StartUpTest, TheLayoutFitsTheWorkArea)
{
    // The expected window corners centre the window in the work area, rounded down. For the first
    // case, (1024 - 413) / 2 = 305 and (740 - 729) / 2 = 5. The list height is always the client
    // height minus 178: 686 - 178 = 508 for a client of 18 * 37 + 20 = 686. The third case gives
    // no window because only the cell size and inner sizes are checked.
    const LayoutCase cases[] = {
        {{0, 0, 1024, 740}, 6, 18, 37, {305, 5, 305 + 413, 5 + 729}, 508},
        {{0, 0, 1024, 740}, 20, 5, 41, {6, 154, 6 + 1011, 154 + 431}, 210},
        {{0, 0, 640, 452}, 20, 30, 12, {}, 388 - 178},
    };
    ASSERT_TRUE(Start());
    RECT window, client;
    GetWindowRect(TheProgram().hwndMain, &window);
    GetClientRect(TheProgram().hwndMain, &client);
    // The window rectangles in the cases assume a frame that adds 6 pixels across and 43 down.
    ASSERT_EQ(window.right - window.left - client.right, 6) << "the frame of the examples";
    ASSERT_EQ(window.bottom - window.top - client.bottom, 43);

    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        host().set_work_area({c.workArea.left, c.workArea.top, c.workArea.right, c.workArea.bottom});
        session.gameSettings.width = c.width;
        session.gameSettings.height = c.height;
        // LayoutWindows is called directly with the new work area and well size, without starting
        // a new game.
        LayoutWindows(*session.game, *session.view, session.gameSettings);
        PumpUntilIdle();
        EXPECT_EQ(session.game->cellSize, c.cellSize);
        GetWindowRect(TheProgram().hwndMain, &window);
        GetClientRect(TheProgram().hwndMain, &client);
        const int bw = c.width * c.cellSize, bh = c.height * c.cellSize;
        // The client area is the board plus a 185-pixel side panel. Its height is the board plus
        // 20, but never below 388.
        EXPECT_EQ(client.right, bw + 185);
        EXPECT_EQ(client.bottom, std::max(bh + 20, 388));
        if (c.window.right) {
            EXPECT_EQ(window.left, c.window.left);
            EXPECT_EQ(window.top, c.window.top);
            EXPECT_EQ(window.right, c.window.right);
            EXPECT_EQ(window.bottom, c.window.bottom);
        }
        RECT board, list;
        GetClientRect(session.view->hwndBoard, &board);
        EXPECT_EQ(board.right, bw);
        EXPECT_EQ(board.bottom, bh);
        GetWindowRect(session.view->hwndScoreList, &list);
        EXPECT_EQ(list.bottom - list.top, c.listHeight);
        POINT listAt{list.left, list.top};
        ScreenToClient(TheProgram().hwndMain, &listAt);
        // The score list sits 15 pixels right of the board and 170 pixels down.
        EXPECT_EQ(listAt.x, bw + 15);
        EXPECT_EQ(listAt.y, 170);
    }
}

// IDM_EXIT ends the loop with 0 but leaves the main window and the game in place. The next test,
// where the window is closed instead, is the contrast.
TEST_F(StartUpTest, ExitEndsTheLoopWithTheWindowsStanding)
{
    ASSERT_TRUE(Start());
    // The command is posted from an idle callback, so it arrives once the loop is running.
    host().when_idle([this] { PostFromIdle(WM_COMMAND, IDM_EXIT); });
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_TRUE(IsWindow(TheProgram().hwndMain));
    EXPECT_NE(session.game, nullptr);
}

TEST_F(StartUpTest, ClosingTheWindowEndsTheLoopAndFreesTheGame)
{
    ASSERT_TRUE(Start());
    // Alt+F4 closes the main window; its destruction must end the loop and release the game.
    host().when_idle([] { PressKey(VK_F4, 1, host::kAlt); });
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_FALSE(IsWindow(TheProgram().hwndMain));
    EXPECT_EQ(session.game, nullptr);
}

// The class name "GST" is registered beforehand, so StartUp's own registration fails. StartUp must
// then return -1 before creating any window.
TEST_F(StartUpTest, AClassThatCannotBeRegisteredEndsTheStart)
{
    WNDCLASSEXA taken{};
    taken.cbSize = sizeof taken;
    taken.lpfnWndProc = DefWindowProcA;
    taken.lpszClassName = "GST";
    ASSERT_NE(RegisterClassExA(&taken), 0);
    EXPECT_EQ(StartUp(GetModuleHandleA(nullptr)), -1);
    EXPECT_EQ(FindWindowA(nullptr, "Prism Stacks 1.2"), nullptr);
}

// The idle callbacks run one per idle pass, in the order they are queued. That sequence pauses,
// resumes, ends the game, and then tries Pause again.
TEST_F(StartUpTest, ThePauseKeyPausesThroughTheAcceleratorOnlyWhileAGameRuns)
{
    ASSERT_TRUE(Start());
    int pauseBoxes = 0;
    host().when_idle([] { PressKey(VK_PAUSE); });
    host().when_idle([&] {
        // The pause box is open: play stands and the blocks are hidden.
        pauseBoxes += TopWindow("Prism Stacks") != nullptr;
        EXPECT_EQ(session.gameRunning, 0);
        EXPECT_EQ(session.game->hidden, 1);
        PressKey(VK_SPACE); // closes it; the key does not drop the column
    });
    host().when_idle([&] {
        EXPECT_EQ(TopWindow("Prism Stacks"), nullptr);
        EXPECT_EQ(session.gameRunning, 1);
        EXPECT_EQ(session.game->hidden, 0);
        // Only the first column has spawned, which shows that the Space that closed the box did
        // not drop anything.
        EXPECT_EQ(session.game->columnsSpawned, 1);
        session.game->score = 0;
        PostFromIdle(WM_GAMEOVER, 0); // the "Game over" box: answered below
    });
    // Return answers the "Game over" box that the posted WM_GAMEOVER opens.
    host().when_idle([] { PressKey(VK_RETURN); });
    host().when_idle([] { PressKey(VK_PAUSE); }); // greyed now: dropped
    host().when_idle([&] {
        pauseBoxes += TopWindow("Prism Stacks") != nullptr;
        PostFromIdle(WM_COMMAND, IDM_EXIT);
    });
    EXPECT_EQ(RunMessageLoop(), 0);
    // Only the first Pause opened a box; after the game ended the menu item is greyed.
    EXPECT_EQ(pauseBoxes, 1);
    EXPECT_NE(MenuState(IDM_PAUSE) & MF_GRAYED, 0u);
}

TEST_F(StartUpTest, MinimisingPausesAndRestoringResumesOnlyARunningGame)
{
    ASSERT_TRUE(Start());
    const host::WindowId window = win32::testing::HostWindow(TheProgram().hwndMain);
    PumpFor(3000);
    // The column must already be inside the well, so a frozen row can be seen.
    ASSERT_LT(session.game->columnRow, session.game->height);

    host().window_event(host::EventType::Minimized, window);
    PumpUntilIdle();
    EXPECT_EQ(session.gameRunning, 0);
    EXPECT_EQ(session.game->hidden, 1);
    // The row is noted so that 3 more seconds of host time can show that no tick moved it.
    const int row = session.game->columnRow;
    PumpFor(3000);
    EXPECT_EQ(session.game->columnRow, row);
    host().window_event(host::EventType::Restored, window);
    PumpUntilIdle();
    EXPECT_EQ(session.gameRunning, 1);
    EXPECT_EQ(session.game->hidden, 0);
    // Restoring shows the blocks again, the column's colour included.
    EXPECT_EQ(ColumnPixel(), PixelOfColor(session.view->palette[session.game->column[0]]));

    // A game that has ended stays ended across a minimise and restore.
    host().when_idle([] { PressKey(VK_RETURN); });
    EndGameWithScore(0);
    host().window_event(host::EventType::Minimized, window);
    PumpUntilIdle();
    host().window_event(host::EventType::Restored, window);
    PumpUntilIdle();
    EXPECT_EQ(session.gameRunning, 0);
    // An ended game is not hidden by the minimise and stays unhidden after the restore.
    EXPECT_EQ(session.game->hidden, 0);
    const std::vector<int> board = session.game->board;
    // Space is the drop key; with the game ended it must leave the board as it was.
    PressKey(VK_SPACE);
    PumpFor(5000);
    EXPECT_EQ(session.game->board, board);
}
