// Whole games: random moves and ticks until the well is full.
#include "engine/random.h"
#include "engine/tests/rules_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Scenario = RulesTest;

// Between moves the well has no marks and no gaps under blocks.
void ExpectConsistentWell(const GameState& g)
{
    for (int c = 0; c < g.width; ++c) {
        bool gap = false;
        for (int r = 0; r < g.height; ++r) {
            const int cell = g.board[std::size_t(g.CellIndex(c, r))];
            ASSERT_EQ(g.marks[std::size_t(g.CellIndex(c, r))], 0) << c << "," << r;
            ASSERT_GE(cell, 0);
            ASSERT_LE(cell, g.colorCount);
            if (cell == 0)
                gap = true;
            else
                ASSERT_FALSE(gap) << "a block over a gap at " << c << "," << r;
        }
    }
}

} // namespace

TEST_F(Scenario, AGamePlayedWithRandomMovesRunsToAFullWell)
{
    SeedRandom(2024);
    game.NewGame();
    std::mt19937 moves(77);
    // What the board window's keys do, with their repeat counts.
    void (*const act[])(GameState&, int) = {
        [](GameState& g, int n) { g.MoveLeft(n); },           [](GameState& g, int n) { g.MoveRight(n); },
        [](GameState& g, int) { g.ShiftColorsUp(); },         [](GameState& g, int) { g.ShiftColorsDown(); },
        [](GameState& g, int n) { g.SwapMarginalColors(n); }, [](GameState& g, int n) { g.DropColumn(n); },
    };

    int lastScore = 0, lastSpawned = game.columnsSpawned, landings = 0;
    for (int step = 0; step < 100000 && view.Only("game over").empty(); ++step) {
        if (moves() % 3 == 0)
            act[moves() % 6](game, 1 + int(moves() % 2));
        else
            game.Tick();
        ASSERT_NO_FATAL_FAILURE(ExpectConsistentWell(game));
        ASSERT_GE(game.score, lastScore);
        lastScore = game.score;
        if (game.columnsSpawned != lastSpawned) {
            landings += game.columnsSpawned - lastSpawned;
            lastSpawned = game.columnsSpawned;
        }
    }
    ASSERT_FALSE(view.Only("game over").empty());
    for (int c = 0; c < game.width; ++c) EXPECT_NE(game.board[std::size_t(game.CellIndex(c, game.height - 1))], 0);
    EXPECT_GT(landings, 20);
    EXPECT_GT(game.score, 0);
    EXPECT_EQ(game.level, game.columnsSpawned > 25 ? (game.columnsSpawned - 1) / 25 : 0);

    // After the end nothing lands any more: a drop finds the column parked over a full well.
    const std::vector<int> board = game.board;
    game.DropColumn(1);
    EXPECT_EQ(game.board, board);
}
