// The end of a game: the box for a result below the table, the name dialog for a
// result among the nine, and what is stored.
#include "shell/tests/program_fixture.h"

#include "engine/random.h"
#include "presentation/layout.h"
#include "resources/resource_ids.h"
#include "settings/game_over.h"
#include "settings/score_table.h"

#include <cstring>

using win32::testing::PressKey;
using win32::testing::PumpFor;
using win32::testing::TypeText;

namespace {

class GameOver : public ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Ends the game with a score; the name dialog, if it comes, gets `typed` and then
    // `closeKey`. Whether it came.
    bool EndWithName(int score, const char* typed, int closeKey = VK_RETURN)
    {
        bool asked = false;
        host().when_idle([&] {
            HWND dialog = TopWindow("Game over");
            asked = dialog != nullptr;
            if (asked) {
                EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_PLAYER_NAME));
            }
            TypeText(typed);
            PressKey(closeKey);
        });
        EndGameWithScore(score);
        return asked;
    }

    // Name and score of a stored row.
    static std::pair<std::string, std::string> StoredRow(const std::vector<BYTE>& table, int row)
    {
        const auto* r = reinterpret_cast<const ScoreRecord*>(table.data()) + row;
        return {std::string(r->name, strnlen(r->name, sizeof r->name)),
                std::string(r->scoreText, strnlen(r->scoreText, sizeof r->scoreText))};
    }
};

} // namespace

TEST_F(GameOver, AScoreBelowTheTableShowsTheBoxAndStoresNothing)
{
    bool boxShown = false;
    host().when_idle([&] {
        HWND box = TopWindow("Prism Stacks");
        boxShown = box != nullptr && TopWindow("Game over") == nullptr;
        PressKey(VK_RETURN);
    });
    EndGameWithScore(0);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(session.gameRunning, 0);
    EXPECT_NE(MenuState(IDM_PAUSE) & MF_GRAYED, 0u);
    EXPECT_TRUE(StoredTable("classic").empty());

    // The fall timer is stopped; the engine's repeated message changes nothing.
    const int row = session.game->columnRow;
    PumpFor(3000);
    EXPECT_EQ(session.game->columnRow, row);
    SendMessageA(TheProgram().hwndMain, WM_USER + 1, 0, 0); // no box: nothing waits for an answer
    EXPECT_EQ(TopWindow("Prism Stacks"), nullptr);
}

TEST_F(GameOver, AGoodScoreAsksForANameAndStoresTheTable)
{
    ASSERT_TRUE(EndWithName(120, "  Ann Lee   "));
    EXPECT_EQ(ListText(0, 0), "  Ann Lee");
    EXPECT_EQ(ListText(0, 1), "120");

    const std::vector<BYTE> table = StoredTable("classic");
    ASSERT_EQ(table.size(), 320u);
    EXPECT_EQ(StoredRow(table, 0), std::make_pair(std::string("  Ann Lee"), std::string("120")));
    for (int row = 1; row < 10; ++row)
        EXPECT_EQ(StoredRow(table, row), std::make_pair(std::string("empty"), std::string("0"))) << row;

    // Shown again by New Game and by the next start.
    Command(IDM_NEWGAME);
    EXPECT_EQ(ListText(0, 0), "  Ann Lee");
    EXPECT_EQ(ListText(9, 0), "YOU   ---->");
    EXPECT_EQ(MenuState(IDM_PAUSE) & MF_GRAYED, 0u);
}

TEST_F(GameOver, TheNameIsTrimmedCutAndKeptWhenTheDialogIsCancelled)
{
    struct Case {
        const char* typed;
        int closeKey;
        const char* stored;
    };
    const Case cases[] = {
        {"   ", VK_RETURN, ""}, // blanks only: an empty name
        {"Bob", VK_ESCAPE, ""}, // Esc: the previous name (none yet)
        {"Bob", VK_RETURN, "Bob"},
        {"Eve", VK_ESCAPE, "Bob"},                                           // the name of the last good game
        {"a very long name of thirty", VK_RETURN, "a very long name of th"}, // 22 characters
    };
    int score = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Command(IDM_NEWGAME);
        ASSERT_TRUE(EndWithName(score, c.typed, c.closeKey));
        EXPECT_EQ(ListText(0, 0), c.stored);
        EXPECT_EQ(StoredRow(StoredTable("classic"), 0).first, c.stored);
        score += 100;
    }
}

TEST_F(GameOver, EachGameModeHasItsOwnTable)
{
    ASSERT_TRUE(EndWithName(50, "classic player"));
    session.gameSettings.width = 7;
    Command(IDM_NEWGAME); // the game in play is still classic
    EXPECT_EQ(ListText(0, 0), "classic player");

    LayoutWindows(*session.game, *session.view, session.gameSettings); // as the settings dialog applies a new width
    Command(IDM_NEWGAME);
    ASSERT_EQ(session.game->width, 7);
    EXPECT_EQ(ListText(0, 0), "empty");
    ASSERT_TRUE(EndWithName(40, "wide player"));
    EXPECT_EQ(StoredRow(StoredTable("7.18.6.3.3"), 0).first, "wide player");
    EXPECT_EQ(StoredRow(StoredTable("classic"), 0).first, "classic player");
}

TEST_F(GameOver, AGamePlayedToAFullWellEndsInTheNameDialog)
{
    session.gameSettings = {3, 5, 3, 3, 1, 0, 1};
    LayoutWindows(*session.game, *session.view, session.gameSettings);
    SeedRandom(5);
    Command(IDM_NEWGAME);
    PumpFor(1000); // the first tick gives the board the keyboard

    // Nothing waits idle until the end of the game opens its dialog.
    bool asked = false;
    host().when_idle([&] {
        asked = TopWindow("Game over") != nullptr;
        TypeText("Dropper");
        PressKey(VK_RETURN);
    });
    for (int drop = 0; drop < 200 && session.gameRunning; ++drop) {
        PressKey(VK_SPACE);
        win32::testing::PumpUntilIdle();
    }
    ASSERT_EQ(session.gameRunning, 0);
    ASSERT_GT(session.game->score, 0);
    EXPECT_TRUE(asked);
    EXPECT_EQ(ListText(0, 0), "Dropper");
    EXPECT_EQ(ListText(0, 1), std::to_string(session.game->score));
}
