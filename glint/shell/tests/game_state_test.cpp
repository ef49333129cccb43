// The game object: configuration, a new game, the preview switch, and what it owns.
#include "shell/tests/game_fixture.h"

#include "engine/random.h"
#include "presentation/colors.h"
#include "win32/testing.h"

#include <gtest/gtest.h>

#include <algorithm>

using win32::testing::Pixels;

using GameStateTest = GameTest;

TEST_F(GameStateTest, ConfigureMakesEmptyArraysAndParksTheColumn)
{
    GameState& g = windows.Start();
    EXPECT_EQ(g.board.size(), 108u);
    EXPECT_TRUE(std::all_of(g.board.begin(), g.board.end(), [](int v) { return v == 0; }));
    EXPECT_EQ(g.marks.size(), 108u);
    EXPECT_EQ(g.column.size(), 3u);
    EXPECT_EQ(g.nextColumn.size(), 3u);
    EXPECT_EQ(g.CellIndex(2, 17), 53);
    EXPECT_EQ(g.columnX, 6);
    EXPECT_EQ(g.columnRow, 18);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.level, 0);
    EXPECT_EQ(g.rankRow, 9);
    EXPECT_EQ(g.msgGameOver, 1025u);
    EXPECT_EQ(g.msgSetSpeed, 1026u);
    EXPECT_EQ(g.hidden, 0);
}

TEST_F(GameStateTest, ConfigureSeedsTheGeneratorWithTheCalendarTime)
{
    host().set_unix_time(1234567890);
    windows.Start();
    EXPECT_EQ(RandomState(), 1234567890u);
}

TEST_F(GameStateTest, NewGameSpawnsTheColoursFirstDrawnAndDrawsAFreshPreview)
{
    GameState& g = windows.Start();
    g.score = 77;
    g.level = 3;
    g.rankRow = 2;
    SeedRandom(42);
    windows.NewGame();

    SeedRandom(42);
    std::vector<int> first(3), second(3);
    for (int& c : first) c = RandomUpTo(5) + 1;
    const int x = RandomUpTo(5);
    for (int& c : second) c = RandomUpTo(5) + 1;
    EXPECT_EQ(g.column, first);
    EXPECT_EQ(g.columnX, x);
    EXPECT_EQ(g.nextColumn, second);
    EXPECT_EQ(g.columnRow, 18);
    EXPECT_EQ(g.columnsSpawned, 1);
    EXPECT_EQ(g.level, 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.rankRow, 9);
    EXPECT_EQ(GameWindows::speeds, (std::vector<WPARAM>{1000}));
}

TEST_F(GameStateTest, ShowNextOffBlanksThePreviewAndKeepsItsColours)
{
    GameState& g = windows.Start();
    windows.NewGame();
    const std::vector<int> preview = g.nextColumn;
    const gfx::Surface shown = Pixels(windows.next);
    g.SetShowNext(0);
    EXPECT_EQ(g.nextColumn, preview);
    EXPECT_NE(Pixels(windows.next).pixels(), shown.pixels());
    EXPECT_EQ(win32::testing::PixelAt(windows.next, 32, 42), PixelOf(GetSysColor(COLOR_MENU)));
    g.SetShowNext(1);
    EXPECT_EQ(Pixels(windows.next).pixels(), shown.pixels());
}

// Brushes and pens live only while tiles and preview boxes are painted; the images,
// contexts and the menu pen go with the game object when the board window goes.
TEST_F(GameStateTest, TheGameObjectOwnsOnlyItsImagesAndPenAndFreesThem)
{
    const int before = win32::gdi::LiveObjectCount();
    windows.Start();
    windows.NewGame();
    for (int i = 0; i < 30; ++i) game->Tick();
    EXPECT_EQ(win32::gdi::LiveObjectCount(), before + 3); // tile image, column image, menu pen
    DestroyWindow(windows.board);
    EXPECT_EQ(game, nullptr);
    EXPECT_EQ(win32::gdi::LiveObjectCount(), before);
}
