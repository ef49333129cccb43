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
    std::snprintf(ScoreTable[3].name, sizeof ScoreTable[3].name, "ann");
    std::snprintf(ScoreTable[3].scoreText, sizeof ScoreTable[3].scoreText, "42");
    RefreshScoreRows(gameSession, 3, 4);
    EXPECT_EQ(GameWindows::listTexts,
              (std::vector<ListText>{{3, 0, "ann"}, {3, 1, "42"}, {4, 0, "empty"}, {4, 1, "0"}}));
}

TEST_F(ScoreRows, UnterminatedFieldsReachTheListCutAtTheirSize)
{
    windows.Start();
    std::memset(ScoreTable[0].name, 'x', sizeof ScoreTable[0].name);
    std::memcpy(ScoreTable[0].scoreText, "12345678", 8);
    RefreshScoreRows(gameSession, 0, 0);
    EXPECT_EQ(GameWindows::listTexts, (std::vector<ListText>{{0, 0, std::string(24, 'x')}, {0, 1, "12345678"}}));
}

TEST_F(ScoreRows, UpdateRankMovesTheGamesLiveRow)
{
    windows.Start();
    std::snprintf(ScoreTable[0].scoreText, sizeof ScoreTable[0].scoreText, "500");
    game->score = 500;
    UpdateRank(gameSession);
    EXPECT_EQ(game->rankRow, 1);
    game->score = 501;
    UpdateRank(gameSession);
    EXPECT_EQ(game->rankRow, 0);
    EXPECT_STREQ(ScoreTable[0].name, "YOU   ---->");
    EXPECT_STREQ(ScoreTable[0].scoreText, "501");
    EXPECT_STREQ(ScoreTable[1].scoreText, "500");
}

TEST_F(ScoreRows, ASaturatedScoreTopsTheTableAsTheLargestThatFits)
{
    windows.Start();
    game->score = INT_MAX;
    UpdateRank(gameSession);
    EXPECT_EQ(game->rankRow, 0);
    EXPECT_STREQ(ScoreTable[0].scoreText, "9999999"); // the largest the 8-byte text holds
    EXPECT_STREQ(ScoreTable[1].name, "empty");
}

// The live row passes two entries in one pass: the list shows it and the two it passed.
TEST_F(ScoreRows, PassingTwoEntriesRefreshesThreeListRows)
{
    windows.Start();
    for (int row = 0; row < 7; ++row) std::snprintf(ScoreTable[row].scoreText, sizeof ScoreTable[row].scoreText, "100");
    std::snprintf(ScoreTable[7].name, sizeof ScoreTable[7].name, "ann");
    std::snprintf(ScoreTable[7].scoreText, sizeof ScoreTable[7].scoreText, "2");
    std::snprintf(ScoreTable[8].name, sizeof ScoreTable[8].name, "bob");
    std::snprintf(ScoreTable[8].scoreText, sizeof ScoreTable[8].scoreText, "1");
    Fill({{3, 3}});
    game->column = {3, 4, 5};
    game->columnX = 0;
    game->columnRow = 2;
    game->LandAndResolve(); // 3 points
    EXPECT_EQ(game->rankRow, 7);
    EXPECT_EQ(GameWindows::listTexts,
              (std::vector<ListText>{
                  {7, 0, "YOU   ---->"}, {7, 1, "3"}, {8, 0, "ann"}, {8, 1, "2"}, {9, 0, "bob"}, {9, 1, "1"}}));
}

TEST_F(ScoreRows, GameModeFollowsTheGameInPlay)
{
    GameSettingsRecord s = kDefaultGameSettings;
    windows.Start(s);
    char mode[kGameModeBufferSize];
    FormatGameMode(*game, mode);
    EXPECT_STREQ(mode, "classic");
    GameSettings.width = 7; // the next game's settings do not count
    FormatGameMode(*game, mode);
    EXPECT_STREQ(mode, "classic");
    s.width = 7;
    windows.Start(s);
    FormatGameMode(*game, mode);
    EXPECT_STREQ(mode, "7.18.6.3.3");
}
