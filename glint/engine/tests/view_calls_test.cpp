// What the rules ask of the view, and when: a landing's flash, pauses, score and rank
// pass by pass; a new game's speed and panels; the level's speed; the end of a game.
// No windows: the view records the calls.
#include "engine/random.h"
#include "engine/tests/rules_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class ViewCalls : public RulesTest {
protected:
    // The calls without the plain clearing of a cell: what shows something.
    Calls Shown() const
    {
        Calls shown;
        for (const std::string& call : view.calls)
            if (call.find(" colour 0") == std::string::npos) shown.push_back(call);
        return shown;
    }
};

TEST_F(ViewCalls, ALandingWithACascadeFlashesPausesAndScoresPassByPass)
{
    // Column 0 gets 1, 2, 4 on top of 3, 1, 1: the three 1s go, the 2 falls into row 1
    // beside the 2s of columns 1 and 2, and they go in a second pass worth double.
    Fill({{3, 1, 1}, {5, 2}, {6, 2}});
    view.rankStep = 1;
    EXPECT_EQ(Land(0, 3, {1, 2, 4}), 0);

    const Calls expected = {
        "cell 0,1 colour 1 flash",
        "cell 0,2 colour 1 flash",
        "cell 0,3 colour 1 flash",
        "pause flash",
        "cell 0,1 colour 2",
        "cell 0,2 colour 4", // the blocks above fall
        "pause silent",
        "score 3",
        "rank 8",
        "rows 8,9",
        "cell 0,1 colour 2 flash",
        "cell 1,1 colour 2 flash",
        "cell 2,1 colour 2 flash",
        "pause flash",
        "cell 0,1 colour 4",
        "pause silent",
        "score 9",
        "rank 7",
        "rows 7,8",
    };
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(game.score, 3 + 3 * 2);

    // A moved block's old place is cleared before its new place is drawn; the cells
    // above each stack are cleared, in every pass.
    const Calls& all = view.calls;
    const auto at = [&](const std::string& call) { return std::find(all.begin(), all.end(), call) - all.begin(); };
    EXPECT_LT(at("cell 0,4 colour 0"), at("cell 0,1 colour 2"));
    EXPECT_EQ(std::count(all.begin(), all.end(), "cell 5,17 colour 0"), 2);
}

TEST_F(ViewCalls, EveryGroupOfAPassPausesAfterTheFlashWithItsSoundOrInSilence)
{
    for (int sound : {0, 1}) {
        SCOPED_TRACE(sound);
        Configure(6, 18, 6, 3, 3, sound);
        // Two runs of three in one pass, crossing in the corner: row 0 and column 2.
        Fill({{1}, {1}});
        Land(2, 0, {1, 1, 1});
        const std::string group = sound ? "pause sound" : "pause silent";
        EXPECT_EQ(view.Only("pause"), (Calls{"pause flash", group, group}));
        EXPECT_EQ(game.score, 12);
    }
}

TEST_F(ViewCalls, ALandingWithoutARunDrawsNothingAndScoresNothing)
{
    Fill({{1, 2}});
    EXPECT_EQ(Land(0, 2, {3, 4, 5}), 0);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(ViewCalls, ANewGameSetsTheSpeedThenShowsTheColumnsAndThePanels)
{
    game.NewGame();
    const Calls expected = {
        "speed 1000",
        "column image " + std::to_string(game.column[0]) + std::to_string(game.column[1]) +
            std::to_string(game.column[2]),
        "next", // SpawnColumn's preview
        "next",
        "level 0",
        "score 0",
        "mode",
    };
    EXPECT_EQ(view.calls, expected);
}

TEST_F(ViewCalls, TheTwentySixthColumnSpeedsUpBeforeItsLevelAndPreviewShow)
{
    game.NewGame();
    game.columnsSpawned = 25;
    view.calls.clear();
    game.SpawnColumn();
    ASSERT_EQ(view.calls.size(), 4u);
    EXPECT_EQ(view.calls[1], "speed 900");
    EXPECT_EQ(view.calls[2], "level 1");
    EXPECT_EQ(view.calls[3], "next");
}

TEST_F(ViewCalls, AFallStepDrawsTheColumnThenClearsTheCellItLeft)
{
    game.NewGame();
    const int x = game.columnX;
    view.calls.clear();
    game.Tick();
    EXPECT_EQ(view.calls,
              (Calls{"column at " + std::to_string(x) + ",17", "cell " + std::to_string(x) + ",20 colour 0"}));
}

TEST_F(ViewCalls, ALandingThatFillsTheWellEndsTheGameInsteadOfSpawning)
{
    game.NewGame();
    for (int c = 0; c < game.width; ++c)
        for (int r = 0; r < game.height; ++r)
            game.board[std::size_t(game.CellIndex(c, r))] = (c + r / 2) % 2 ? 1 : 2; // pairs: no runs of three
    game.board[std::size_t(game.CellIndex(0, 17))] = 0;
    game.columnX = 0;
    game.columnRow = 17;
    game.column = {3, 4, 5};
    view.calls.clear();
    game.Tick();
    EXPECT_EQ(view.calls, (Calls{"game over"}));
}

TEST_F(ViewCalls, ConfigureMakesTheImagesAndSeedsWithTheViewsCalendarTime)
{
    view.seconds = 1234567;
    game.Configure(7, 18, 6, 3, 3, 20, 1, 1);
    EXPECT_EQ(view.calls, (Calls{"images"}));
    EXPECT_EQ(RandomState(), 1234567u);
}

} // namespace
