// A whole game played through the board window's timer and keys on the headless host.
#include "shell/tests/game_fixture.h"

#include "engine/random.h"
#include "shell/board_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using win32::testing::PressKey;
using win32::testing::PumpFor;
using win32::testing::PumpUntilIdle;

namespace {

using Scenario = GameTest;

// Between messages the well has no marks and no gaps under blocks.
void ExpectConsistentWell(const GameState& g)
{
    // Rows run upward from 0, and row height - 1 is the top, where a new column enters. So each
    // column is read from the bottom, and once an empty cell (0) is met every cell above it must
    // be empty too. For example, bottom-to-top values 3, 0, 2 fail at the third row.
    for (int c = 0; c < g.width; ++c) {
        bool gap = false;
        for (int r = 0; r < g.height; ++r) {
            const int cell = g.board[std::size_t(g.CellIndex(c, r))];
            // A nonzero mark between messages means a pass left its marks behind.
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

// Two generators keep the run repeatable. SeedRandom fixes the game's own draws, and a separate
// mt19937 fixes the keys and waits. The loop ends at the first game over, or after 100000 steps at
// most.
TEST_F(Scenario, AGamePlayedWithRandomKeysRunsToAFullWell)
{
    windows.Start();
    SeedRandom(2024);
    windows.NewGame();
    PumpUntilIdle();
    std::mt19937 keys(77);
    const int keyTable[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE};

    int lastScore = 0, lastSpawned = game->columnsSpawned, landings = 0;
    for (int step = 0; step < 100000 && GameWindows::gameOvers == 0; ++step) {
        // On about one step in three, one of the six keys is pressed once or twice. Each step then
        // pumps 50 to 449 ms of host time.
        if (keys() % 3 == 0) PressKey(keyTable[keys() % 6], 1 + int(keys() % 2));
        PumpFor(host::Millis(50 + keys() % 400));
        // The well is checked after every step, and the score may never fall.
        ASSERT_NO_FATAL_FAILURE(ExpectConsistentWell(*game));
        ASSERT_GE(game->score, lastScore);
        lastScore = game->score;
        // Several columns can spawn within one pump, so the difference is added rather than
        // counted as one.
        if (game->columnsSpawned != lastSpawned) {
            landings += game->columnsSpawned - lastSpawned;
            lastSpawned = game->columnsSpawned;
        }
    }
    // This fails if the step limit was reached before the well filled.
    ASSERT_EQ(GameWindows::gameOvers, 1);
    EXPECT_EQ(gameRunning, 0);
    // The game ends with every column's top cell occupied.
    for (int c = 0; c < game->width; ++c) EXPECT_NE(game->board[std::size_t(game->CellIndex(c, game->height - 1))], 0);
    EXPECT_GT(landings, 20);
    EXPECT_GT(game->score, 0);
    // The expected level is (columnsSpawned - 1) / 25 once more than 25 columns have spawned. For
    // example, 25 columns give level 0, 26 give 1 and 60 give 2.
    EXPECT_EQ(game->level, game->columnsSpawned > 25 ? (game->columnsSpawned - 1) / 25 : 0);

    // After the end nothing moves any more.
    const std::vector<int> board = game->board;
    // Space drops the column in play, so this checks that an ended game ignores it.
    PressKey(VK_SPACE);
    PumpFor(5000);
    EXPECT_EQ(game->board, board);
    EXPECT_EQ(GameWindows::gameOvers, 1);
}

TEST_F(Scenario, ThePictureOfTheWellAfterAFewMoves)
{
    // The script below reaches the same picture on every run, because the seed and the timings are
    // fixed.
    windows.Start(kDefaultGameSettings, 24);
    SeedRandom(11);
    windows.NewGame();
    PumpUntilIdle();
    // Each pair is a key and how many times it is pressed in a row.
    const int script[][2] = {{VK_SPACE, 1}, {VK_LEFT, 1},  {VK_SPACE, 1},  {VK_RIGHT, 2}, {VK_UP, 1},    {VK_SPACE, 1},
                             {VK_LEFT, 2},  {VK_SPACE, 1}, {VK_RETURN, 1}, {VK_SPACE, 1}, {VK_RIGHT, 1}, {VK_SPACE, 1},
                             {VK_DOWN, 1},  {VK_SPACE, 1}, {VK_RIGHT, 3},  {VK_SPACE, 1}, {VK_LEFT, 3},  {VK_SPACE, 1}};
    for (const auto& [key, count] : script) {
        // A second of ticks before each key lets the column fall a row between moves.
        PumpFor(1000);
        PressKey(key, count);
        PumpUntilIdle();
    }
    PumpFor(4000); // the next column falls into view
    ASSERT_NO_FATAL_FAILURE(ExpectConsistentWell(*game));
    // SavePng writes into TEST_OUTPUT_DIR, so the directory is made first in case it does not
    // exist yet.
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    EXPECT_TRUE(win32::testing::SavePng(windows.main, TEST_OUTPUT_DIR "/glint_board.png"));
}
