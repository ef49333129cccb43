// The live row of a score table climbing past lower scores, and fields read within their bytes.
#include "settings/score_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

ScoreRecord ScoreTable[kScoreRows]; // the table the cases work on

class ScoreRank : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRecords(ScoreTable);
        std::snprintf(ScoreTable[9].name, sizeof ScoreTable[9].name, "%s", kLiveRowName);
    }
    static void Stored(int row, const char* name, int score)
    {
        std::snprintf(ScoreTable[row].name, sizeof ScoreTable[row].name, "%s", name);
        std::snprintf(ScoreTable[row].scoreText, sizeof ScoreTable[row].scoreText, "%d", score);
    }
    static std::string Name(int row) { return ScoreTable[row].name; }
    static std::string Text(int row) { return ScoreTable[row].scoreText; }
};

} // namespace

TEST_F(ScoreRank, ResetGivesEmptyPlacesWithZero)
{
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(Name(row), "empty");
        EXPECT_EQ(Text(row), "0");
    }
}

TEST_F(ScoreRank, ScoreZeroOnAnEmptyTableStaysAtTheBottom)
{
    EXPECT_EQ(MoveLiveRow(ScoreTable, 9, 0), 9); // stored "0" is not lower than 0
    EXPECT_EQ(Name(9), kLiveRowName);
}

TEST_F(ScoreRank, FirstPositiveScoreOnAnEmptyTableClimbsToTheTop)
{
    EXPECT_EQ(MoveLiveRow(ScoreTable, 9, 3), 0);
    EXPECT_EQ(Name(0), kLiveRowName);
    EXPECT_EQ(Text(0), "3");
    for (int row = 1; row <= 9; ++row) EXPECT_EQ(Name(row), "empty") << row;
}

TEST_F(ScoreRank, EqualStoredScoreStaysAboveAndALargerOnePasses)
{
    Stored(0, "ann", 900);
    Stored(1, "bob", 500);
    Stored(2, "cid", 200);
    int row = MoveLiveRow(ScoreTable, 9, 500);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(Name(1), "bob");
    EXPECT_EQ(Name(3), "cid");
    row = MoveLiveRow(ScoreTable, row, 501);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(Name(2), "bob");
    EXPECT_EQ(Text(1), "501");
    EXPECT_EQ(Name(3), "cid");
    EXPECT_EQ(Name(4), "empty");
}

TEST_F(ScoreRank, StayingInPlaceOnlyRewritesTheScore)
{
    Stored(0, "ann", 900);
    int row = MoveLiveRow(ScoreTable, 9, 10);
    ASSERT_EQ(row, 1);
    EXPECT_EQ(MoveLiveRow(ScoreTable, row, 20), 1);
    EXPECT_EQ(Text(1), "20");
    EXPECT_EQ(Name(0), "ann");
}

// The text field holds seven digits; larger scores are stored as the largest that
// fits, and the bytes after the field (the next row's name) stay untouched.
TEST_F(ScoreRank, ScoresTooLongForTheFieldAreCappedWithinIt)
{
    struct Case {
        int score;
        const char* text;
    };
    for (const Case& c : {Case{9999999, "9999999"}, Case{10000000, "9999999"}, Case{2147483647, "9999999"}}) {
        SetUp();
        Stored(0, "ann", 5);
        const int row = MoveLiveRow(ScoreTable, 9, c.score);
        ASSERT_EQ(row, 0);
        EXPECT_EQ(Text(0), c.text) << c.score;
        EXPECT_EQ(Name(1), "ann") << c.score;
    }
}

TEST_F(ScoreRank, UnterminatedFieldsAreReadWithinTheirBytes)
{
    std::memcpy(ScoreTable[0].scoreText, "12345678", 8); // no terminator: runs into row 1's name
    std::memcpy(ScoreTable[1].name, "9999", 5);
    EXPECT_EQ(ScoreTextValue(ScoreTable[0]), 12345678);
    EXPECT_EQ(MoveLiveRow(ScoreTable, 9, 12345679), 0);
}
