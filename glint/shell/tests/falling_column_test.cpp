// The falling column: spawning, falling, moves, colour changes, drops and the level rule.
#include "shell/tests/game_fixture.h"
#include "presentation/window_view.h"

#include "engine/random.h"
#include "presentation/colors.h"

#include <gtest/gtest.h>

#include <algorithm>

using win32::testing::PixelAt;
using win32::testing::Pixels;

namespace {

// The colour of an empty cell: the fixture gives its window classes the COLOR_MENU background
// brush.
const gfx::Pixel kBackground = PixelOf(GetSysColor(COLOR_MENU));

class FallingColumn : public GameTest {
protected:
    // SeedRandom runs after NewGame, so the first column's colours come from earlier random state.
    // The tests read game->column rather than assume those colours.
    void SetUp() override
    {
        windows.Start();
        windows.NewGame();
        SeedRandom(1);
    }
    // Puts the falling column at (x, row) with the given colours, bottom first.
    void Place(int x, int row, std::vector<int> colours)
    {
        // Place sets the column directly, so the list must match the configured length. A failed
        // ASSERT here returns only from this helper, not from the test.
        ASSERT_EQ(int(colours.size()), game->columnLength);
        game->column = std::move(colours);
        game->columnX = x;
        game->columnRow = row;
        gameView->PaintColumnImage(*game);
    }
};

} // namespace

TEST_F(FallingColumn, ASpawnedColumnShowsWithItsFirstTickAndLandsAfterTheBottomRow)
{
    const gfx::Surface before = Pixels(windows.board);
    // NewGame already spawned the column at row 18, and nothing of it is drawn yet.
    EXPECT_EQ(game->columnRow, 18);
    EXPECT_EQ(Pixels(windows.board).pixels(), before.pixels()); // invisible until it falls

    const int x = game->columnX;
    const std::vector<int> colours = game->column;
    game->Tick();
    EXPECT_EQ(game->columnRow, 17);
    EXPECT_EQ(CellPixel(x, 17), PixelOf(CurrentColors[colours[0]]));
    // Seventeen more ticks take the bottom block from row 17 down to row 0.
    for (int i = 0; i < 17; ++i) game->Tick();
    EXPECT_EQ(game->columnRow, 0);
    EXPECT_EQ(CellPixel(x, 0), PixelOf(CurrentColors[colours[0]]));
    EXPECT_EQ(CellPixel(x, 2), PixelOf(CurrentColors[colours[2]]));
    EXPECT_EQ(CellPixel(x, 3), kBackground); // the cell the top block left is cleared
    EXPECT_EQ(game->columnsSpawned, 1);

    game->Tick(); // lands
    EXPECT_EQ(game->columnsSpawned, 2);
    EXPECT_EQ(game->columnRow, 18);
    // The blocks keep their order: colours[0], the bottom one, lands in row 0.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game->board[game->CellIndex(x, i)], colours[std::size_t(i)]);
}

TEST_F(FallingColumn, SidewaysMovesStopAtTheWallsAndAtStacks)
{
    Place(0, 5, {1, 2, 3});
    game->MoveLeft(1);
    EXPECT_EQ(game->columnX, 0);
    // x 5 is the last place the column reaches in the default well.
    game->MoveRight(10); // stops at the right wall
    EXPECT_EQ(game->columnX, 5);
    game->MoveRight(1);
    EXPECT_EQ(game->columnX, 5);

    // A stack of 3 in column 3: a bottom block in row 2 (level with its top) cannot pass, row 3 can.
    Fill({{}, {}, {}, {4, 5, 4}});
    Place(5, 2, {1, 2, 3});
    // The move stops after one step instead of being refused as a whole; a blocked step ends the
    // count.
    game->MoveLeft(3);
    EXPECT_EQ(game->columnX, 4);
    Place(4, 3, {1, 2, 3});
    game->MoveLeft(1);
    EXPECT_EQ(game->columnX, 3);
    // Coming from the other side, the same stack stops a move right out of column 2.
    Place(2, 2, {1, 2, 3});
    game->MoveRight(1);
    EXPECT_EQ(game->columnX, 2);
}

// Rows 5 and 16 put the column in the middle and partly above the top. After a move, the picture
// must equal a fresh draw at the new place, so every block drawn at the old place is erased.
TEST_F(FallingColumn, AMoveLeavesNoTracesAlsoPartlyAboveTheTop)
{
    for (int row : {5, 16}) {
        gameView->ClearWindows();
        Place(2, row, {1, 2, 3});
        gameView->DrawColumn(*game);
        game->MoveRight(1);
        const gfx::Surface after = Pixels(windows.board);
        gameView->ClearWindows();
        gameView->DrawColumn(*game);
        EXPECT_EQ(after.pixels(), Pixels(windows.board).pixels()) << "row " << row;
    }
}

TEST_F(FallingColumn, AParkedColumnMovesSidewaysWithoutShowing)
{
    // Row 18 is the spawn row, which is not shown: columnX still changes, but nothing is drawn.
    Place(2, 18, {1, 2, 3});
    const gfx::Surface before = Pixels(windows.board);
    game->MoveLeft(2);
    EXPECT_EQ(game->columnX, 0);
    EXPECT_EQ(Pixels(windows.board).pixels(), before.pixels());
}

// Up raises each colour one place and wraps the top colour to the bottom, so {1,2,3} becomes
// {3,1,2}. Down does the reverse. A swap exchanges the two end colours: an odd count swaps once,
// and an even count leaves the column as it was.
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
        GameSettingsRecord settings = kDefaultGameSettings;
        settings.columnLength = int(c.start.size());
        // Start resets the whole program record, so nothing carries over from the previous case.
        // The column length follows each case's start list, which covers lengths 1, 3 and 4.
        windows.Start(settings);
        windows.NewGame();
        Place(1, 4, c.start);
        c.act(*game);
        EXPECT_EQ(game->column, c.result) << c.what;
        // Redrawn at once in the new colours, the bottom block lowest.
        for (std::size_t i = 0; i < c.result.size(); ++i)
            EXPECT_EQ(CellPixel(1, 4 + int(i)), PixelOf(CurrentColors[c.result[i]])) << c.what << " block " << i;
    }
}

TEST_F(FallingColumn, EverySpawnChoosesTheOnlyColumnWithAFreeTopCell)
{
    std::fill(game->board.begin(), game->board.end(), 1);
    // With every other cell filled, column 4 is the only column with a free top cell, and all
    // twenty spawns pick it.
    game->board[game->CellIndex(4, 17)] = 0;
    for (int i = 0; i < 20; ++i) {
        game->SpawnColumn();
        EXPECT_EQ(game->columnX, 4);
    }
}

TEST_F(FallingColumn, TheLevelRisesEvery25ColumnsAndTheIntervalFallsTo100)
{
    // NewGame spawned column 1 with the 1000 ms of the start.
    EXPECT_EQ(GameWindows::speeds, (std::vector<WPARAM>{1000}));
    EXPECT_EQ(game->columnsSpawned, 1);
    // Columns 2 to 25 still count as level 0; the 26th is the first to raise the level.
    for (int column = 2; column <= 25; ++column) game->SpawnColumn();
    EXPECT_EQ(game->level, 0);
    game->SpawnColumn(); // the 26th
    EXPECT_EQ(game->level, 1);
    // Each level takes 100 ms off the starting 1000, so level 1 gives 900. One speed message goes
    // out per level change.
    EXPECT_EQ(GameWindows::speeds.back(), 900u);
    EXPECT_EQ(GameWindows::speeds.size(), 2u);
    for (int column = 27; column <= 250; ++column) game->SpawnColumn();
    EXPECT_EQ(game->level, 9);
    // Level 9 reaches 100 ms. Level 10 still sends a message, but the interval stays at 100, so
    // speeds ends with 11 entries.
    EXPECT_EQ(GameWindows::speeds.back(), 100u);
    game->SpawnColumn(); // the 251st
    EXPECT_EQ(game->level, 10);
    EXPECT_EQ(GameWindows::speeds.back(), 100u);
    EXPECT_EQ(GameWindows::speeds.size(), 11u);
}

TEST_F(FallingColumn, DropWithARepeatCountDropsThatManyColumns)
{
    Place(0, 18, {1, 2, 1});
    game->nextColumn = {3, 4, 3};
    // Count 2 lands the placed {1,2,1}, then the next column {3,4,3}, and columnsSpawned goes from
    // 1 to 3. Six blocks on the board mean neither landing removed anything.
    game->DropColumn(2);
    EXPECT_EQ(game->columnsSpawned, 3);
    int blocks = 0;
    for (int cell : game->board) blocks += cell != 0;
    EXPECT_EQ(blocks, 6);
    // The 1s in rows 0 and 2 of column 0 show the first column fell straight from row 18 to the
    // floor.
    EXPECT_EQ(game->board[game->CellIndex(0, 0)], 1);
    EXPECT_EQ(game->board[game->CellIndex(0, 2)], 1);
}
