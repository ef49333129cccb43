// The game object: configuration, a new game and the preview switch.
#include "engine/random.h"
#include "engine/tests/rules_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Calls = std::vector<std::string>;
using GameStateTest = RulesTest;

} // namespace

// The fixture has already configured a 6 x 18 well, so 108 cells. CellIndex is column-major: (2,
// 17) is 2 * 18 + 17 = 53. The column waits at x 6 and row 18, which equal the width and height
// and so lie one step past the well's last column and top row.
TEST_F(GameStateTest, ConfigureMakesEmptyArraysAndParksTheColumn)
{
    const GameState& g = game;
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
    EXPECT_EQ(g.hidden, 0);
}

TEST_F(GameStateTest, NewGameSpawnsTheColoursFirstDrawnAndDrawsAFreshPreview)
{
    // Score, level and rank row are set to other values first, so the test only passes if NewGame
    // resets each of them.
    GameState& g = game;
    g.score = 77;
    g.level = 3;
    g.rankRow = 2;
    SeedRandom(42);
    g.NewGame();

    // Replays seed 42 in the order the game must draw: three colours, then x, then the preview's
    // three colours. RandomUpTo(5) gives 0..5, so the colours are 1..6 and x is 0..5. A different
    // draw order would fail these checks.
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
    EXPECT_EQ(view.Only("speed"), Calls{"speed 1000"});
}

TEST_F(GameStateTest, ShowNextOffRepaintsThePreviewAndKeepsItsColours)
{
    game.NewGame();
    const std::vector<int> preview = game.nextColumn;
    // Clears the calls so only SetShowNext's own calls are counted; each switch, off or on, adds
    // exactly one "next" repaint.
    view.calls.clear();
    game.SetShowNext(0);
    EXPECT_EQ(game.showNext, 0);
    EXPECT_EQ(game.nextColumn, preview);
    EXPECT_EQ(view.calls, Calls{"next"});
    game.SetShowNext(1);
    EXPECT_EQ(game.showNext, 1);
    EXPECT_EQ(view.calls, (Calls{"next", "next"}));
}
