// The live rank and the list rows, on the game object's table and the score list.
#include "shell/tests/game_fixture.h"

#include "settings/score_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

using ScoreRows = GameTest;

TEST_F(ScoreRows, RefreshSetsBothTextsOfEachRowInOrder)
{
    windows.Start();
    // The fields are filled directly in the session's table, without going through the game.
    std::snprintf(session.scoreTable[3].name, sizeof session.scoreTable[3].name, "ann");
    std::snprintf(session.scoreTable[3].scoreText, sizeof session.scoreTable[3].scoreText, "42");
    // Rows 3 through 4 inclusive are refreshed. Each row sets its name column (0), then its score
    // column (1). Row 4 still holds the reset "empty" and "0".
    RefreshScoreRows(session, 3, 4);
    EXPECT_EQ(GameWindows::listTexts,
              (std::vector<ListText>{{3, 0, "ann"}, {3, 1, "42"}, {4, 0, "empty"}, {4, 1, "0"}}));
}

TEST_F(ScoreRows, UnterminatedFieldsReachTheListCutAtTheirSize)
{
    windows.Start();
    // 24 'x' and eight digits fill both fields with no terminator. The list still gets exactly 24
    // and 8 characters, so reading stops at each field's size.
    std::memset(session.scoreTable[0].name, 'x', sizeof session.scoreTable[0].name);
    std::memcpy(session.scoreTable[0].scoreText, "12345678", 8);
    RefreshScoreRows(session, 0, 0);
    EXPECT_EQ(GameWindows::listTexts, (std::vector<ListText>{{0, 0, std::string(24, 'x')}, {0, 1, "12345678"}}));
}

TEST_F(ScoreRows, UpdateRankMovesTheGamesLiveRow)
{
    windows.Start();
    std::snprintf(session.scoreTable[0].scoreText, sizeof session.scoreTable[0].scoreText, "500");
    session.game->score = 500;
    // At an equal 500 the stored row stays above and the live row sits at 1. At 501 it passes to
    // 0, and the 500 row moves down to 1.
    UpdateRank(session);
    EXPECT_EQ(session.game->rankRow, 1);
    session.game->score = 501;
    UpdateRank(session);
    EXPECT_EQ(session.game->rankRow, 0);
    EXPECT_STREQ(session.scoreTable[0].name, "YOU   ---->");
    EXPECT_STREQ(session.scoreTable[0].scoreText, "501");
    EXPECT_STREQ(session.scoreTable[1].scoreText, "500");
}

TEST_F(ScoreRows, ASaturatedScoreTopsTheTableAsTheLargestThatFits)
{
    windows.Start();
    session.game->score = INT_MAX;
    // INT_MAX has ten digits and is written as seven nines. The live row still tops the table, and
    // row 1 keeps the reset "empty".
    UpdateRank(session);
    EXPECT_EQ(session.game->rankRow, 0);
    EXPECT_STREQ(session.scoreTable[0].scoreText, "9999999"); // the largest the 8-byte text holds
    EXPECT_STREQ(session.scoreTable[1].name, "empty");
}

// The live row passes two entries in one pass: the list shows it and the two it passed.
TEST_F(ScoreRows, PassingTwoEntriesRefreshesThreeListRows)
{
    windows.Start();
    // Rows 0 to 6 hold 100, ann holds 2 at row 7, bob holds 1 at row 8, and the live row starts at
    // 9.
    for (int row = 0; row < 7; ++row)
        std::snprintf(session.scoreTable[row].scoreText, sizeof session.scoreTable[row].scoreText, "100");
    std::snprintf(session.scoreTable[7].name, sizeof session.scoreTable[7].name, "ann");
    std::snprintf(session.scoreTable[7].scoreText, sizeof session.scoreTable[7].scoreText, "2");
    std::snprintf(session.scoreTable[8].name, sizeof session.scoreTable[8].name, "bob");
    std::snprintf(session.scoreTable[8].scoreText, sizeof session.scoreTable[8].scoreText, "1");
    Fill({{3, 3}});
    session.game->column = {3, 4, 5};
    session.game->columnX = 0;
    session.game->columnRow = 2;
    session.game->LandAndResolve(); // 3 points
    // 3 points beat bob's 1 and ann's 2 but not 100, so the live row moves from 9 to 7. listTexts
    // holds exactly rows 7, 8 and 9 in that order.
    EXPECT_EQ(session.game->rankRow, 7);
    EXPECT_EQ(GameWindows::listTexts,
              (std::vector<ListText>{
                  {7, 0, "YOU   ---->"}, {7, 1, "3"}, {8, 0, "ann"}, {8, 1, "2"}, {9, 0, "bob"}, {9, 1, "1"}}));
}

TEST_F(ScoreRows, GameModeFollowsTheGameInPlay)
{
    GameSettingsRecord s = kDefaultGameSettings;
    windows.Start(s);
    char mode[kGameModeBufferSize];
    // FormatGameMode reads the game object, so changing gameSettings has no effect until a new
    // Start builds a game with width 7.
    FormatGameMode(*session.game, mode);
    EXPECT_STREQ(mode, "classic");
    session.gameSettings.width = 7; // the next game's settings do not count
    FormatGameMode(*session.game, mode);
    EXPECT_STREQ(mode, "classic");
    s.width = 7;
    windows.Start(s);
    FormatGameMode(*session.game, mode);
    EXPECT_STREQ(mode, "7.18.6.3.3");
}
