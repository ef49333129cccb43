// The live rank and the list rows, on the game object's table and the score list.
#include "shell/tests/game_fixture.h"

#include "settings/score_table.h"

#include <gtest/gtest.h>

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
