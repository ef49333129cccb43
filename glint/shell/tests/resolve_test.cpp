// Landing: storing the column, scoring, the flash and the pauses, cascades, the full well.
#include "shell/tests/game_fixture.h"

#include "presentation/colors.h"
#include "settings/score_table.h"
#include "shell/board_window.h"

#include <gtest/gtest.h>

#include <climits>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

class Resolve : public GameTest {
protected:
    // With sound off, each scoring group pauses instead of playing the wave, which the timing
    // tests rely on.
    void SetUp() override
    {
        GameSettingsRecord silent = kDefaultGameSettings;
        silent.sound = 0;
        windows.Start(silent);
    }
    // The column lands at once where it stands.
    int Land(int x, int row, std::vector<int> colours)
    {
        // The column is placed directly and lands where it stands, without falling. The result is
        // LandAndResolve's, 1 when the well is full.
        game->column = std::move(colours);
        game->columnX = x;
        game->columnRow = row;
        return game->LandAndResolve();
    }
    // The well as colours, column by column, bottom first, without trailing blanks.
    std::vector<std::vector<int>> Well()
    {
        // Reading a column stops at its first empty cell, so blocks above a gap are not listed.
        std::vector<std::vector<int>> well(std::size_t(game->width));
        for (int c = 0; c < game->width; ++c)
            for (int r = 0; r < game->height && game->board[game->CellIndex(c, r)] != 0; ++r)
                well[std::size_t(c)].push_back(game->board[game->CellIndex(c, r)]);
        return well;
    }
    host::Millis Elapsed(const std::function<void()>& act)
    {
        // Host time is virtual, so flashes and pauses are measured to the millisecond.
        const host::Millis start = host().now_ms();
        act();
        return host().now_ms() - start;
    }
};

} // namespace

TEST_F(Resolve, ALandingWithoutARunStoresTheBlocksAndScoresNothing)
{
    Fill({{1, 2}});
    // No run forms, so nothing flashes or pauses, no list text changes and no sound plays; the
    // column returns to row 18 for the next spawn.
    host::Millis ms = Elapsed([&] { EXPECT_EQ(Land(0, 2, {3, 4, 5}), 0); });
    EXPECT_EQ(ms, 0);
    EXPECT_EQ(Well()[0], (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->columnRow, 18);
    EXPECT_TRUE(GameWindows::listTexts.empty());
    EXPECT_TRUE(host().sounds().empty());
}

TEST_F(Resolve, BlocksAboveTheWellAreDiscarded)
{
    std::vector<int> stack;
    for (int r = 0; r < 16; ++r) stack.push_back(1 + r % 2);
    Fill({stack});
    // Sixteen blocks occupy rows 0 to 15, so the landing fills rows 16 and 17 and its third block
    // would be at row 18. Because cells are stored column by column, CellIndex(0, 18) equals
    // CellIndex(1, 0), which is 18, and that cell must stay empty.
    EXPECT_EQ(Land(0, 16, {3, 4, 4}), 0);
    EXPECT_EQ(game->board[game->CellIndex(0, 16)], 3);
    EXPECT_EQ(game->board[game->CellIndex(0, 17)], 4);
    EXPECT_EQ(game->board[game->CellIndex(1, 0)], 0); // nothing spilled into the next column
    EXPECT_EQ(game->score, 0);
}

TEST_F(Resolve, AThreeByThreeSquareScores192)
{
    Fill({{2, 2}, {2, 2, 2}, {2, 2, 2}});
    // The landed 2 completes three columns, three rows and both diagonals of 2s; once they clear,
    // the 5 and 6 fall to rows 0 and 1.
    EXPECT_EQ(Land(0, 2, {2, 5, 6}), 0);
    EXPECT_EQ(game->score, 192); // sum 24, 8 groups
    EXPECT_EQ(Well(), (std::vector<std::vector<int>>{{5, 6}, {}, {}, {}, {}, {}}));
}

TEST_F(Resolve, ARunFormedByTheFallScoresDoubleAndEachPassPauses)
{
    // The landed 1 completes 1 1 1 upwards in column 2 (3 points); the 2 above it falls
    // into row 1 and completes 2 2 2 across, which the second pass scores twice.
    Fill({{4, 2}, {5, 2}, {6, 1, 1}});
    // Two passes, each a 200 ms flash and one 110 ms pause, take 620 ms.
    EXPECT_EQ(Elapsed([&] { EXPECT_EQ(Land(2, 3, {1, 2, 5}), 0); }), 2 * (200 + 110));
    EXPECT_EQ(game->score, 3 + 3 * 2);
    EXPECT_EQ(Well(), (std::vector<std::vector<int>>{{4}, {5}, {6, 5}, {}, {}, {}}));
}

namespace {

// A landing of 1 2 6 in column 0 at row 2 that completes two groups in one pass:
// 1 1 1 upwards in column 0 and 2 2 2 across row 3; 12 points; the 6 falls to row 0.
const std::vector<std::vector<int>> kTwoGroups = {{1, 1}, {4, 5, 6, 2}, {5, 4, 3, 2}};

} // namespace

TEST_F(Resolve, TwoGroupsSilentlyFlash200MsThenPause110MsEach)
{
    Fill(kTwoGroups);
    // One pass takes one 200 ms flash and then one 110 ms pause per group: 420 ms.
    EXPECT_EQ(Elapsed([&] { Land(0, 2, {1, 2, 6}); }), 200 + 2 * 110);
    EXPECT_EQ(game->score, 12);
    EXPECT_EQ(Well(), (std::vector<std::vector<int>>{{6}, {4, 5, 6}, {5, 4, 3}, {}, {}, {}}));
    EXPECT_TRUE(host().sounds().empty());
}

TEST_F(Resolve, TwoGroupsWithSoundPlayItTwiceInsteadOfPausing)
{
    game->sound = 1;
    Fill(kTwoGroups);
    // Each group plays the 116 ms wave in place of its pause; the first one starts right after the
    // flash, at 200 ms.
    EXPECT_EQ(Elapsed([&] { Land(0, 2, {1, 2, 6}); }), 200 + 2 * GameWindows::kWaveMs);
    ASSERT_EQ(host().sounds().size(), 2u);
    EXPECT_EQ(host().sounds()[0].at, 200);
    EXPECT_EQ(host().sounds()[0].rate, 11000);
}

TEST_F(Resolve, ASoundThatCannotBePlayedIsNotReplacedByThePause)
{
    game->sound = 1;
    host().set_sound_available(false);
    Fill(kTwoGroups);
    // Only the flash remains: a sound that fails is not replaced by the pause, and the scoring
    // still happens.
    EXPECT_EQ(Elapsed([&] { Land(0, 2, {1, 2, 6}); }), 200);
    EXPECT_EQ(game->score, 12);
}

TEST_F(Resolve, TheScoreSaturatesInsteadOfOverflowing)
{
    game->score = INT_MAX - 100;
    Fill({{2, 2}, {2, 2, 2}, {2, 2, 2}});
    // INT_MAX - 100 + 192 would overflow, so the score stops at INT_MAX and the player rises to
    // the top row.
    Land(0, 2, {2, 5, 6}); // 192 points
    EXPECT_EQ(game->score, INT_MAX);
    EXPECT_EQ(game->rankRow, 0);
    EXPECT_STREQ(ScoreTable[0].scoreText, "9999999"); // the largest the 8-byte text holds
    EXPECT_STREQ(ScoreTable[1].name, "empty");
}

TEST_F(Resolve, PassingTwoEntriesRefreshesThreeListRows)
{
    // Rows 0 to 6 outscore the player; ann (2) and bob (1) in rows 7 and 8 are below the 3 points
    // that the landing earns.
    for (int row = 0; row < 7; ++row) std::snprintf(ScoreTable[row].scoreText, sizeof ScoreTable[row].scoreText, "100");
    std::snprintf(ScoreTable[7].name, sizeof ScoreTable[7].name, "ann");
    std::snprintf(ScoreTable[7].scoreText, sizeof ScoreTable[7].scoreText, "2");
    std::snprintf(ScoreTable[8].name, sizeof ScoreTable[8].name, "bob");
    std::snprintf(ScoreTable[8].scoreText, sizeof ScoreTable[8].scoreText, "1");
    Fill({{3, 3}});
    Land(0, 2, {3, 4, 5}); // 3 points
    EXPECT_EQ(game->rankRow, 7);
    // The player's climb from row 9 to row 7 moves ann to row 8 and bob to row 9, and writes both
    // texts of each of the three rows.
    EXPECT_EQ(GameWindows::listTexts,
              (std::vector<ListText>{
                  {7, 0, "YOU   ---->"}, {7, 1, "3"}, {8, 0, "ann"}, {8, 1, "2"}, {9, 0, "bob"}, {9, 1, "1"}}));
}

TEST_F(Resolve, TheGameIsOverOnlyWhenEveryTopCellIsOccupied)
{
    // No two neighbours share a colour in any direction, so nothing ever matches.
    auto pattern = [](int c, int r) { return 1 + (c + 2 * r) % 6; };
    // Only cells (3, 17) and (4, 17) are left empty, so the top row has exactly two free cells.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 18; ++r)
            game->board[game->CellIndex(c, r)] = (r == 17 && (c == 3 || c == 4)) ? 0 : pattern(c, r);
    // The bottom block takes the colour of its own cell in the pattern, so it matches nothing, and
    // the two 1s above the well are dropped.
    EXPECT_EQ(Land(4, 17, {pattern(4, 17), 1, 1}), 0); // column 3 is still free
    // Once the last top cell is filled, the landing reports the end.
    EXPECT_EQ(Land(3, 17, {pattern(3, 17), 1, 1}), 1);
    EXPECT_EQ(game->score, 0);
}

TEST_F(Resolve, AfterTheEndFurtherDropsStoreNothingAndReportTheEndAgain)
{
    auto pattern = [](int c, int r) { return 1 + (c + 2 * r) % 6; };
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 18; ++r) game->board[game->CellIndex(c, r)] = (r == 17 && c == 2) ? 0 : pattern(c, r);
    // DropColumn is given a running game, and the column is placed at row 18 above the only free
    // cell, (2, 17).
    gameRunning = 1;
    game->column = {pattern(2, 17), 1, 1};
    game->columnX = 2;
    game->columnRow = 18;
    const std::vector<int> before = game->board;
    // The first of the three drops fills (2, 17) and reports the end; the next two store nothing
    // and report it again, which gives three game-over messages.
    game->DropColumn(3);
    EXPECT_EQ(GameWindows::gameOvers, 3);
    EXPECT_EQ(game->board[game->CellIndex(2, 17)], pattern(2, 17));
    // The board must differ from its earlier copy only in the one cell that the first drop filled.
    std::vector<int> expected = before;
    expected[std::size_t(game->CellIndex(2, 17))] = pattern(2, 17);
    EXPECT_EQ(game->board, expected);
}
