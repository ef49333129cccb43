// The board window: the fall timer, the key table with repeat counts, the focus rule,
// painting, and the end of the game object with the window.
#include "shell/tests/game_fixture.h"
#include "presentation/window_view.h"

#include "presentation/messages.h"
#include "engine/random.h"
#include "presentation/colors.h"
#include "shell/board_window.h"
#include "win32/testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using win32::testing::PressKey;
using win32::testing::PumpFor;
using win32::testing::PumpUntilIdle;

namespace {

class BoardWindow : public GameTest {
protected:
    void SetUp() override
    {
        windows.Start();
        SeedRandom(3);
        windows.NewGame();
        PumpUntilIdle();
        SetFocus(windows.board);
    }
    // The falling column somewhere in the middle of an empty well.
    void Stand(int x, int row, std::vector<int> colours)
    {
        session.game->column = std::move(colours);
        session.view->PaintColumnImage(*session.game);
        session.game->columnX = x;
        session.game->columnRow = row;
    }
};

} // namespace

TEST_F(BoardWindow, EveryTickMovesTheColumnDownOneRow)
{
    PumpFor(999);
    EXPECT_EQ(session.game->columnRow, 18);
    PumpFor(1);
    EXPECT_EQ(session.game->columnRow, 17);
    PumpFor(5000);
    EXPECT_EQ(session.game->columnRow, 12);
}

TEST_F(BoardWindow, ASpeedMessageRestartsTheTimerEvenWithTheSameInterval)
{
    PumpFor(600);
    EXPECT_EQ(SendMessageA(windows.board, WM_SETSPEED, 1000, 0), 1);
    PumpFor(999);
    EXPECT_EQ(session.game->columnRow, 18);
    PumpFor(1);
    EXPECT_EQ(session.game->columnRow, 17);
    SendMessageA(windows.board, WM_SETSPEED, 300, 0);
    PumpFor(900);
    EXPECT_EQ(session.game->columnRow, 14);
}

TEST_F(BoardWindow, KeysActWithTheirRepeatCountsExceptUpAndDown)
{
    Stand(5, 9, {1, 2, 3});
    PressKey(VK_LEFT, 3);
    PumpUntilIdle();
    EXPECT_EQ(session.game->columnX, 2);
    PressKey(VK_RIGHT, 2);
    PumpUntilIdle();
    EXPECT_EQ(session.game->columnX, 4);
    PressKey(VK_UP, 2);
    PumpUntilIdle();
    EXPECT_EQ(session.game->column, (std::vector<int>{3, 1, 2}));
    PressKey(VK_DOWN, 3);
    PumpUntilIdle();
    EXPECT_EQ(session.game->column, (std::vector<int>{1, 2, 3}));
    PressKey(VK_RETURN, 2);
    PumpUntilIdle();
    EXPECT_EQ(session.game->column, (std::vector<int>{1, 2, 3}));
    PressKey(VK_RETURN, 3);
    PumpUntilIdle();
    EXPECT_EQ(session.game->column, (std::vector<int>{3, 2, 1}));
    PressKey(VK_SPACE, 2); // a held Drop drops one column, not the next
    PumpUntilIdle();
    EXPECT_EQ(session.game->columnsSpawned, 2);
    PressKey(VK_SPACE);
    PumpUntilIdle();
    EXPECT_EQ(session.game->columnsSpawned, 3);
    PressKey('A');
    PumpUntilIdle();
    EXPECT_EQ(session.game->columnsSpawned, 3);
}

TEST_F(BoardWindow, KeysAndTicksDoNothingWhileNoGameRuns)
{
    Stand(3, 9, {1, 2, 3});
    session.gameRunning = 0;
    for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE}) PressKey(key);
    PumpFor(3000);
    EXPECT_EQ(session.game->columnX, 3);
    EXPECT_EQ(session.game->columnRow, 9);
    EXPECT_EQ(session.game->column, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(session.game->columnsSpawned, 1);
    EXPECT_EQ(GetFocus(), windows.board); // ticks still give the board the focus
}

TEST_F(BoardWindow, TicksTakeTheFocusBackOnlyWhileNoModalDialogIsOpen)
{
    HWND other = CreateWindowExA(0, "GlintTestMain", "dialog", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    SetFocus(other);
    EnableWindow(windows.main, FALSE); // what a modal dialog does to its owner
    PumpFor(1000);
    EXPECT_EQ(GetFocus(), other);
    EXPECT_EQ(session.game->columnRow, 17); // the game goes on behind the dialog
    EnableWindow(windows.main, TRUE);
    SetFocus(other);
    PumpFor(1000);
    EXPECT_EQ(GetFocus(), windows.board);
    DestroyWindow(other);
}

TEST_F(BoardWindow, PaintingDrawsTheBoardThroughTheHeldContext)
{
    session.game->board[session.game->CellIndex(0, 0)] = 4;
    Stand(3, 5, {1, 2, 3});
    InvalidateRect(windows.board, nullptr, TRUE);
    UpdateWindow(windows.board);
    EXPECT_EQ(CellPixel(0, 0), PixelOf(session.currentColors[4]));
    EXPECT_EQ(CellPixel(3, 7), PixelOf(session.currentColors[3]));
    EXPECT_EQ(CellPixel(1, 0), PixelOf(GetSysColor(COLOR_MENU)));
}

TEST_F(BoardWindow, DestroyingTheBoardWindowFreesTheGameAndQuits)
{
    DestroyWindow(windows.board);
    EXPECT_EQ(session.game, nullptr);
    EXPECT_EQ(PumpUntilIdle(), 0);
    PumpFor(3000); // no timer is left to tick
}

// Brushes and pens live only while tiles and preview boxes are painted; the images,
// contexts and the menu pen go with the game object when the board window goes.
using GameObjects = GameTest;

TEST_F(GameObjects, TheGameObjectOwnsOnlyItsImagesAndPenAndFreesThem)
{
    const int before = win32::gdi::LiveObjectCount();
    windows.Start();
    windows.NewGame();
    for (int i = 0; i < 30; ++i) session.game->Tick();
    EXPECT_EQ(win32::gdi::LiveObjectCount(), before + 3); // tile image, column image, menu pen
    DestroyWindow(windows.board);
    EXPECT_EQ(session.game, nullptr);
    EXPECT_EQ(win32::gdi::LiveObjectCount(), before);
}

// A few moves through the keys, as a picture to look at.
using WellPicture = GameTest;

TEST_F(WellPicture, ThePictureOfTheWellAfterAFewMoves)
{
    windows.Start(kDefaultGameSettings, 24);
    SeedRandom(11);
    windows.NewGame();
    PumpUntilIdle();
    const int script[][2] = {{VK_SPACE, 1}, {VK_LEFT, 1},  {VK_SPACE, 1},  {VK_RIGHT, 2}, {VK_UP, 1},    {VK_SPACE, 1},
                             {VK_LEFT, 2},  {VK_SPACE, 1}, {VK_RETURN, 1}, {VK_SPACE, 1}, {VK_RIGHT, 1}, {VK_SPACE, 1},
                             {VK_DOWN, 1},  {VK_SPACE, 1}, {VK_RIGHT, 3},  {VK_SPACE, 1}, {VK_LEFT, 3},  {VK_SPACE, 1}};
    for (const auto& [key, count] : script) {
        PumpFor(1000);
        PressKey(key, count);
        PumpUntilIdle();
    }
    PumpFor(4000); // the next column falls into view
    // What the picture shows is a well of gap-free stacks with no marks left.
    for (int c = 0; c < session.game->width; ++c) {
        for (int r = 0; r < session.game->height; ++r) {
            const int cell = session.game->CellIndex(c, r);
            ASSERT_EQ(session.game->marks[std::size_t(cell)], 0) << c << "," << r;
            const bool gapBelow = r > 0 && session.game->board[std::size_t(cell - 1)] == 0;
            ASSERT_FALSE(gapBelow && session.game->board[std::size_t(cell)] != 0)
                << "a block over a gap at " << c << "," << r;
        }
    }
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    EXPECT_TRUE(win32::testing::SavePng(windows.main, TEST_OUTPUT_DIR "/glint_board.png"));
}

// A repeat of the player's choosing: the game repeats a held key itself at the chosen
// delay and interval, the keyboard's and the pad's alike, and lets the desktop's repeats
// pass; a held Drop drops one column.
TEST_F(BoardWindow, AHeldKeyRepeatsAtTheChosenDelayAndIntervalAndDropNever)
{
    session.controls.repeatDelay = 300;
    session.controls.repeatInterval = 100;
    struct Case {
        const char* what;
        std::function<void(bool down, bool repeat)> key;
    };
    const Case cases[] = {
        {"keyboard",
         [this](bool down, bool repeat) {
             if (down)
                 host().key_down(VK_LEFT, 0, repeat);
             else
                 host().key_up(VK_LEFT);
         }},
        {"pad",
         [this](bool down, bool repeat) {
             if (down)
                 host().pad_down(host::PadButton::Left, repeat);
             else
                 host().pad_up(host::PadButton::Left);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stand(5, 9, {1, 2, 3});
        c.key(true, false);
        PumpFor(299);
        EXPECT_EQ(session.game->columnX, 4) << "the press moves at once, then waits for the delay";
        for (int i = 0; i < 5; ++i) c.key(true, true); // the desktop's repeats change nothing
        PumpFor(1);
        EXPECT_EQ(session.game->columnX, 3);
        PumpFor(199);
        EXPECT_EQ(session.game->columnX, 2);
        PumpFor(1);
        EXPECT_EQ(session.game->columnX, 1);
        c.key(false, false);
        PumpFor(500);
        EXPECT_EQ(session.game->columnX, 1) << "released";
    }

    Stand(2, 9, {1, 2, 3});
    host().key_down(VK_SPACE);
    for (int i = 0; i < 20; ++i) {
        PumpFor(100);
        host().key_down(VK_SPACE, 0, true);
    }
    host().key_up(VK_SPACE);
    PumpUntilIdle();
    EXPECT_EQ(session.game->columnsSpawned, 2);
}
