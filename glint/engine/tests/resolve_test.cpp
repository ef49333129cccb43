// Landing: storing the column, scoring, the flash and the pauses, cascades, the full well.
#include "engine/tests/rules_fixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Calls = std::vector<std::string>;
using Resolve = RulesTest;

// A landing of 1 2 6 in column 0 at row 2 that completes two groups in one pass:
// 1 1 1 upwards in column 0 and 2 2 2 across row 3; 12 points; the 6 falls to row 0.
const std::vector<std::vector<int>> kTwoGroups = {{1, 1}, {4, 5, 6, 2}, {5, 4, 3, 2}};

// No two neighbours share a colour in any direction, so nothing ever matches.
int Pattern(int c, int r) { return 1 + (c + 2 * r) % 6; }

} // namespace

TEST_F(Resolve, ALandingWithoutARunStoresTheBlocksAndScoresNothing)
{
    Fill({{1, 2}});
    EXPECT_EQ(Land(0, 2, {3, 4, 5}), 0);
    EXPECT_EQ(Well()[0], (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.columnRow, 18);
    EXPECT_TRUE(view.calls.empty()); // no pause, sound, score or rank
}

TEST_F(Resolve, BlocksAboveTheWellAreDiscarded)
{
    std::vector<int> stack;
    for (int r = 0; r < 16; ++r) stack.push_back(1 + r % 2);
    Fill({stack});
    EXPECT_EQ(Land(0, 16, {3, 4, 4}), 0);
    EXPECT_EQ(game.board[std::size_t(game.CellIndex(0, 16))], 3);
    EXPECT_EQ(game.board[std::size_t(game.CellIndex(0, 17))], 4);
    EXPECT_EQ(game.board[std::size_t(game.CellIndex(1, 0))], 0); // nothing spilled into the next column
    EXPECT_EQ(game.score, 0);
}

TEST_F(Resolve, AThreeByThreeSquareScores192)
{
    Fill({{2, 2}, {2, 2, 2}, {2, 2, 2}});
    EXPECT_EQ(Land(0, 2, {2, 5, 6}), 0);
    EXPECT_EQ(game.score, 192); // sum 24, 8 groups
    EXPECT_EQ(Well(), (std::vector<std::vector<int>>{{5, 6}, {}, {}, {}, {}, {}}));
}

TEST_F(Resolve, ARunFormedByTheFallScoresDoubleAndEachPassPauses)
{
    // The landed 1 completes 1 1 1 upwards in column 2 (3 points); the 2 above it falls
    // into row 1 and completes 2 2 2 across, which the second pass scores twice.
    Fill({{4, 2}, {5, 2}, {6, 1, 1}});
    EXPECT_EQ(Land(2, 3, {1, 2, 5}), 0);
    EXPECT_EQ(view.Only("pause"), (Calls{"pause flash", "pause silent", "pause flash", "pause silent"}));
    EXPECT_EQ(game.score, 3 + 3 * 2);
    EXPECT_EQ(Well(), (std::vector<std::vector<int>>{{4}, {5}, {6, 5}, {}, {}, {}}));
}

TEST_F(Resolve, TwoGroupsFlashOnceThenPauseEachInSilenceOrWithTheSound)
{
    for (int sound : {0, 1}) {
        SCOPED_TRACE(sound);
        Configure(6, 18, 6, 3, 3, sound);
        Fill(kTwoGroups);
        Land(0, 2, {1, 2, 6});
        const std::string group = sound ? "pause sound" : "pause silent";
        EXPECT_EQ(view.Only("pause"), (Calls{"pause flash", group, group}));
        EXPECT_EQ(game.score, 12);
        EXPECT_EQ(Well(), (std::vector<std::vector<int>>{{6}, {4, 5, 6}, {5, 4, 3}, {}, {}, {}}));
    }
}

TEST_F(Resolve, TheScoreSaturatesInsteadOfOverflowing)
{
    game.score = INT_MAX - 100;
    Fill({{2, 2}, {2, 2, 2}, {2, 2, 2}});
    Land(0, 2, {2, 5, 6}); // 192 points
    EXPECT_EQ(game.score, INT_MAX);
    EXPECT_EQ(view.Only("score"), Calls{"score " + std::to_string(INT_MAX)});
}

TEST_F(Resolve, APassMovesTheLiveRankThenRefreshesTheRowsFromTheNewToTheOld)
{
    view.rankStep = 2; // the score passes two entries
    Fill({{3, 3}});
    Land(0, 2, {3, 4, 5}); // 3 points
    EXPECT_EQ(game.rankRow, 7);
    EXPECT_EQ(view.calls.back(), "rows 7,9");
    EXPECT_EQ(view.Only("rank"), Calls{"rank 7"});
}

TEST_F(Resolve, TheGameIsOverOnlyWhenEveryTopCellIsOccupied)
{
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 18; ++r)
            game.board[std::size_t(game.CellIndex(c, r))] = (r == 17 && (c == 3 || c == 4)) ? 0 : Pattern(c, r);
    EXPECT_EQ(Land(4, 17, {Pattern(4, 17), 1, 1}), 0); // column 3 is still free
    EXPECT_EQ(Land(3, 17, {Pattern(3, 17), 1, 1}), 1);
    EXPECT_EQ(game.score, 0);
}

TEST_F(Resolve, AfterTheEndFurtherDropsStoreNothingAndReportTheEndAgain)
{
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 18; ++r)
            game.board[std::size_t(game.CellIndex(c, r))] = (r == 17 && c == 2) ? 0 : Pattern(c, r);
    game.column = {Pattern(2, 17), 1, 1};
    game.columnX = 2;
    game.columnRow = 18;
    const std::vector<int> before = game.board;
    game.DropColumn(3);
    EXPECT_EQ(view.Only("game over").size(), 3u);
    EXPECT_EQ(game.board[std::size_t(game.CellIndex(2, 17))], Pattern(2, 17));
    std::vector<int> expected = before;
    expected[std::size_t(game.CellIndex(2, 17))] = Pattern(2, 17);
    EXPECT_EQ(game.board, expected);
}
