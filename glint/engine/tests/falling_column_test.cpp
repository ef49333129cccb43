// The falling column: spawning, falling, moves, colour changes, drops and the level rule.
#include "engine/random.h"
#include "engine/tests/rules_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Calls = std::vector<std::string>;

// The seed is set after NewGame, so every spawn within a test draws the same sequence, whatever
// NewGame itself drew.
class FallingColumn : public RulesTest {
protected:
    void SetUp() override
    {
        game.NewGame();
        SeedRandom(1);
    }
};

// Joins the colours as digits, so {3, 1, 2} gives "312", the form the view's "column image" calls
// are compared with.
std::string Colours(const std::vector<int>& colours)
{
    std::string text;
    for (int c : colours) text += std::to_string(c);
    return text;
}

} // namespace

// The column is parked at row 18 and shows at row 17 after one tick. After 17 more ticks it
// reaches row 0, and the cell cleared is 0 + 3, the row its top block left. The next tick locks
// rows 0 to 2 and spawns again.
TEST_F(FallingColumn, ASpawnedColumnShowsWithItsFirstTickAndLandsAfterTheBottomRow)
{
    EXPECT_EQ(game.columnRow, 18);
    const int x = game.columnX;
    const std::vector<int> colours = game.column;
    // Painted in its colours, but not drawn until it falls.
    EXPECT_EQ(view.Only("column image"), Calls{"column image " + Colours(colours)});
    EXPECT_TRUE(view.Only("column at").empty());
    EXPECT_TRUE(view.Only("cell").empty());

    view.calls.clear();
    game.Tick();
    EXPECT_EQ(game.columnRow, 17);
    EXPECT_EQ(view.calls.front(), At("column at", x, 17));
    for (int i = 0; i < 17; ++i) {
        view.calls.clear();
        game.Tick();
    }
    EXPECT_EQ(game.columnRow, 0);
    // Drawn at the bottom, and the cell the top block left is cleared.
    EXPECT_EQ(view.calls, (Calls{At("column at", x, 0), At("cell", x, 3) + " colour 0"}));
    EXPECT_EQ(game.columnsSpawned, 1);

    game.Tick(); // lands
    EXPECT_EQ(game.columnsSpawned, 2);
    EXPECT_EQ(game.columnRow, 18);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game.board[std::size_t(game.CellIndex(x, i))], colours[std::size_t(i)]);
}

// The right wall is column 5 of 6. The stack fills rows 0 to 2 of column 3, so a column whose
// bottom is at row 2 is stopped beside it from either side, while one at row 3 passes over.
TEST_F(FallingColumn, SidewaysMovesStopAtTheWallsAndAtStacks)
{
    Place(0, 5, {1, 2, 3});
    game.MoveLeft(1);
    EXPECT_EQ(game.columnX, 0);
    game.MoveRight(10); // stops at the right wall
    EXPECT_EQ(game.columnX, 5);
    game.MoveRight(1);
    EXPECT_EQ(game.columnX, 5);

    // A stack of 3 in column 3: a bottom block in row 2 (level with its top) cannot pass, row 3 can.
    Fill({{}, {}, {}, {4, 5, 4}});
    Place(5, 2, {1, 2, 3});
    game.MoveLeft(3);
    EXPECT_EQ(game.columnX, 4);
    Place(4, 3, {1, 2, 3});
    game.MoveLeft(1);
    EXPECT_EQ(game.columnX, 3);
    Place(2, 2, {1, 2, 3});
    game.MoveRight(1);
    EXPECT_EQ(game.columnX, 2);
}

// Row 18 equals height, so CellFree lets each step through. Each step is an erase followed by a
// draw.
TEST_F(FallingColumn, AParkedColumnMovesSidewaysAboveTheWell)
{
    Place(2, 18, {1, 2, 3});
    view.calls.clear();
    game.MoveLeft(2);
    EXPECT_EQ(game.columnX, 0);
    // Every step is drawn in row 18, above the well: nothing of it shows.
    EXPECT_EQ(view.calls, (Calls{At("erase column at", 2, 18), At("column at", 1, 18), At("erase column at", 1, 18),
                                 At("column at", 0, 18)}));
}

// Each case sets up a game whose column length is the start's size. With length 1, rotations and
// the front/back swap touch a single element, so nothing changes, yet the column is still
// repainted and drawn.
TEST_F(FallingColumn, RotationsAndSwapsOfTheColours)
{
    struct Case {
        const char* what;
        std::vector<int> start;
        void (*act)(GameState&);
        std::vector<int> result;
    };
    const Case cases[] = {
        {"up", {1, 2, 3}, [](GameState& g) { g.ShiftColorsUp(); }, {3, 1, 2}},
        {"down", {1, 2, 3}, [](GameState& g) { g.ShiftColorsDown(); }, {2, 3, 1}},
        {"swap once", {1, 2, 3}, [](GameState& g) { g.SwapMarginalColors(1); }, {3, 2, 1}},
        {"swap twice", {1, 2, 3}, [](GameState& g) { g.SwapMarginalColors(2); }, {1, 2, 3}},
        {"swap three times", {1, 2, 3}, [](GameState& g) { g.SwapMarginalColors(3); }, {3, 2, 1}},
        {"up, length 4", {1, 2, 3, 4}, [](GameState& g) { g.ShiftColorsUp(); }, {4, 1, 2, 3}},
        {"down, length 4", {1, 2, 3, 4}, [](GameState& g) { g.ShiftColorsDown(); }, {2, 3, 4, 1}},
        {"up, length 1", {5}, [](GameState& g) { g.ShiftColorsUp(); }, {5}},
        {"down, length 1", {5}, [](GameState& g) { g.ShiftColorsDown(); }, {5}},
        {"swap, length 1", {5}, [](GameState& g) { g.SwapMarginalColors(1); }, {5}},
    };
    for (const Case& c : cases) {
        Configure(6, 18, 6, 3, int(c.start.size()), 1);
        game.NewGame();
        Place(1, 4, c.start);
        view.calls.clear();
        c.act(game);
        EXPECT_EQ(game.column, c.result) << c.what;
        // Redrawn at once in the new colours.
        EXPECT_EQ(view.calls, (Calls{"column image " + Colours(c.result), At("column at", 1, 4)})) << c.what;
    }
}

// Only column 4 has a free top cell, row 17, so the retry loop in SpawnColumn must end there every
// time.
TEST_F(FallingColumn, EverySpawnChoosesTheOnlyColumnWithAFreeTopCell)
{
    std::fill(game.board.begin(), game.board.end(), 1);
    game.board[std::size_t(game.CellIndex(4, 17))] = 0;
    for (int i = 0; i < 20; ++i) {
        game.SpawnColumn();
        EXPECT_EQ(game.columnX, 4);
    }
}

// The 251st spawn sees 250 / 25 = 10 > 9, so the level becomes 10 and the interval max(0, 100) =
// 100. The speed is still set again, which gives 11 calls: 1000 and ten rises.
TEST_F(FallingColumn, TheLevelRisesEvery25ColumnsAndTheIntervalFallsTo100)
{
    // NewGame spawned column 1 with the 1000 ms of the start.
    EXPECT_EQ(view.Only("speed"), Calls{"speed 1000"});
    EXPECT_EQ(game.columnsSpawned, 1);
    for (int column = 2; column <= 25; ++column) game.SpawnColumn();
    EXPECT_EQ(game.level, 0);
    game.SpawnColumn(); // the 26th
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(view.Only("speed").back(), "speed 900");
    EXPECT_EQ(view.Only("speed").size(), 2u);
    for (int column = 27; column <= 250; ++column) game.SpawnColumn();
    EXPECT_EQ(game.level, 9);
    EXPECT_EQ(view.Only("speed").back(), "speed 100");
    game.SpawnColumn(); // the 251st
    EXPECT_EQ(game.level, 10);
    EXPECT_EQ(view.Only("speed").back(), "speed 100");
    EXPECT_EQ(view.Only("speed").size(), 11u);
}

// The first column lands in rows 0 to 2 of column 0, and the second ({3, 4, 3}) forms no run with
// it. So 6 blocks stay, and the checked cells hold 1 wherever the second column lands.
TEST_F(FallingColumn, DropWithARepeatCountDropsThatManyColumns)
{
    Place(0, 18, {1, 2, 1});
    game.nextColumn = {3, 4, 3};
    game.DropColumn(2);
    EXPECT_EQ(game.columnsSpawned, 3);
    int blocks = 0;
    for (int cell : game.board) blocks += cell != 0;
    EXPECT_EQ(blocks, 6);
    EXPECT_EQ(game.board[std::size_t(game.CellIndex(0, 0))], 1);
    EXPECT_EQ(game.board[std::size_t(game.CellIndex(0, 2))], 1);
}
