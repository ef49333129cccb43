// The statistics: a game counted from what the rules report, the figures per mode and
// of all modes, when a game counts (its end, New Game over it, the window closing), the
// box and its reset, and a writer killed while it saves.
#include "engine/tests/rules_fixture.h"
#include "shell/tests/program_fixture.h"

#include "resources/resource_ids.h"
#include "stores/play_statistics.h"
#include "stores/registry_keys.h"
#include "stores/statistics_store.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using win32::testing::PressKey;
using win32::testing::PumpFor;
using win32::testing::PumpUntilIdle;

namespace {

using ScriptedGame = RulesTest;

// Builds figures in the order score, seconds, columns, groups, longest cascade.
GameFigures Game(int score, int seconds, int columns, int groups, int cascade)
{
    return {score, seconds, columns, groups, cascade};
}

} // namespace

TEST_F(ScriptedGame, TheRulesReportEachLandingAndTheTallyCountsTheGame)
{
    GameTally tally;
    // Times are in milliseconds; the tally starts at 1000.
    tally.Start(1000);
    // A landing that completes 1 1 1 upwards, then by the fall 2 2 2 across: a cascade of two.
    Fill({{4, 2}, {5, 2}, {6, 1, 1}});
    Land(2, 3, {1, 2, 5});
    Land(5, 0, {3, 4, 3}); // nothing removed
    Land(4, 0, {1, 1, 1}); // one group at once
    // Each landing is recorded as passes and groups: the first cascades in two passes, the second
    // removes nothing, the third removes one group.
    ASSERT_EQ(view.landings, (std::vector<RecordingView::Landing>{{2, 2}, {0, 0}, {1, 1}}));
    for (const RecordingView::Landing& l : view.landings) tally.Landed(l.passes, l.groups);
    tally.Pause(11000); // paused from 11 s to 31 s: not played
    tally.Resume(31000);
    // From 1000 to 66500 ms, less the 20000 ms of pause, is 45500 ms, counted as 45 seconds.
    const GameFigures figures = tally.End(66500, game.score);
    EXPECT_EQ(game.score, 3 + 3 * 2 + 3);
    EXPECT_EQ(figures.score, game.score);
    EXPECT_EQ(figures.seconds, 45);
    // Three landings count as three columns; the longest cascade is the two passes of the first.
    EXPECT_EQ(figures.columns, 3);
    EXPECT_EQ(figures.groups, 3);
    EXPECT_EQ(figures.longestCascade, 2);
    // End stops the tally, so later landings or a second End do not count.
    EXPECT_FALSE(tally.Counting());
}

TEST(StatisticsFigures, ModesAddUpAndTheLastGameIsTheLatestOfAll)
{
    Statistics stats;
    // The last argument is the end time: the two classic games end at 1000 and 2000, the other
    // mode's game at 3000.
    AddGame(stats, "classic", Game(120, 300, 40, 10, 3), 1000);
    AddGame(stats, "7.18.6.3.3", Game(500, 600, 90, 30, 2), 3000);
    AddGame(stats, "classic", Game(61, 65, 12, 2, 1), 2000);
    ASSERT_EQ(stats.size(), 2u);

    const ModeFigures classic = FiguresOf(stats, "classic");
    EXPECT_EQ(classic.games, 2);
    // Classic seconds add up to 300 + 65 = 365, and the last game is the one ending at 2000.
    EXPECT_EQ(classic.seconds, 365);
    EXPECT_EQ(classic.columns, 52);
    EXPECT_EQ(classic.groups, 12);
    EXPECT_EQ(classic.longestCascade, 3);
    EXPECT_EQ(classic.bestScore, 120);
    EXPECT_EQ(AverageScore(classic), 91); // 181 / 2, rounded
    EXPECT_EQ(classic.lastScore, 61);
    EXPECT_EQ(classic.lastSeconds, 65);

    const ModeFigures all = AllModes(stats);
    EXPECT_EQ(all.games, 3);
    EXPECT_EQ(all.seconds, 965);
    EXPECT_EQ(all.columns, 142);
    EXPECT_EQ(all.longestCascade, 3);
    EXPECT_EQ(all.bestScore, 500);
    // 120 + 500 + 61 = 681 over three games gives 227.
    EXPECT_EQ(AverageScore(all), 227);
    EXPECT_EQ(all.lastScore, 500) << "the game that ended last, of any mode";
    EXPECT_EQ(all.lastColumns, 90);

    // A mode with no games gives zero games and an average of 0, with no division by zero.
    EXPECT_EQ(FiguresOf(stats, "3.5.3.3.1").games, 0);
    EXPECT_EQ(AverageScore(FiguresOf(stats, "3.5.3.3.1")), 0);
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Under a minute shows seconds, under an hour minutes and two-digit seconds, and from an hour
    // on hours and two-digit minutes, dropping the seconds: 7425 is 2 h 3 min 45 s and reads "2 h
    // 03 min".
    for (const Case& c :
         {Case{0, "0 s"}, Case{59, "59 s"}, Case{65, "1 min 05 s"}, Case{3600, "1 h 00 min"}, Case{7425, "2 h 03 min"}})
        EXPECT_EQ(FormatDuration(c.seconds), c.text);
}

namespace {

class StatisticsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        // The game runs for one and a half seconds before each test.
        PumpFor(1500);
    }
    static ModeFigures Classic()
    {
        Statistics stats;
        // The figures are read back from the store each time, so they show what the program saved.
        EXPECT_EQ(LoadStatistics(stats), StoreStatus::Ok);
        return FiguresOf(stats, "classic");
    }
    void Drop(int columns)
    {
        for (int i = 0; i < columns; ++i) {
            // Space drops the column; pumping until idle lets each landing be handled before the
            // next drop.
            PressKey(VK_SPACE);
            PumpUntilIdle();
        }
    }
    static std::string Shown(int id)
    {
        char text[64] = {};
        GetDlgItemTextA(TopWindow("Statistics"), id, text, sizeof text);
        return text;
    }
};

} // namespace

TEST_F(StatisticsTest, EveryEndedGameCountsOnceWithItsColumnsAndTime)
{
    // The three drops are followed by four seconds of play before the pause.
    Drop(3);
    PumpFor(4000);
    // The pause box stands for ten seconds: not played.
    host().when_idle([this] { PressKeyLater(10000, VK_SPACE); });
    Command(IDM_PAUSE);
    host().when_idle([] { PressKey(VK_RETURN); }); // "Game over"
    // Ends the game; the box queued above answers its "Game over" message.
    EndGameWithScore(0);
    ModeFigures f = Classic();
    EXPECT_EQ(f.games, 1);
    EXPECT_EQ(f.columns, 3);
    EXPECT_EQ(f.lastSeconds, 5) << "1.5 s before the drops and 4 s after, the pause not counted";

    Command(IDM_NEWGAME); // the ended game is not counted again
    Drop(2);
    Command(IDM_NEWGAME); // abandoned: counted
    EXPECT_EQ(Classic().games, 2);
    EXPECT_EQ(Classic().lastColumns, 2);
    // A game in which no column landed is not counted, so the count stays at two.
    Command(IDM_NEWGAME); // nothing landed in this one: not a game
    EXPECT_EQ(Classic().games, 2);

    Drop(4);
    QuitGame(); // the window closing during a game
    f = Classic();
    EXPECT_EQ(f.games, 3);
    EXPECT_EQ(f.columns, 9);
    EXPECT_EQ(f.lastColumns, 4);
    // Saving statistics leaves the 28-byte settings value as it was.
    EXPECT_EQ(StoredSettings().size(), 28u);
}

TEST_F(StatisticsTest, TheBoxShowsTheFiguresAndResetsThemOnlyWhenConfirmed)
{
    Drop(2);
    Command(IDM_NEWGAME);
    std::string games, columns, mode, lastColumns;
    bool askedTwice = false;
    host().when_idle([&] {
        games = Shown(IDC_STATS_FIRST_MODE);
        columns = Shown(IDC_STATS_FIRST_ALL + 2);
        lastColumns = Shown(IDC_STATS_FIRST_ALL + 9);
        mode = Shown(IDC_STATS_MODE);
        // Reset asks for confirmation; the next callback answers No.
        SendDlgItemMessageA(TopWindow("Statistics"), IDC_STATS_RESET, BM_CLICK, 0, 0);
    });
    host().when_idle([] { PressKey(VK_RETURN); }); // No, the default
    host().when_idle([&] {
        // After No the mode's game count still reads 1.
        askedTwice = Shown(IDC_STATS_FIRST_MODE) == "1";
        SendDlgItemMessageA(TopWindow("Statistics"), IDC_STATS_RESET, BM_CLICK, 0, 0);
    });
    host().when_idle([] {
        PressKey(VK_TAB, 1, host::kShift); // from No to Yes
        PressKey(VK_RETURN);
    });
    host().when_idle([&] {
        // After Yes, the mode's games read 0 and the all-modes field shows "-".
        games = Shown(IDC_STATS_FIRST_MODE) + " " + Shown(IDC_STATS_FIRST_ALL + 7);
        SendDlgItemMessageA(TopWindow("Statistics"), IDOK, BM_CLICK, 0, 0);
    });
    Command(IDM_STATISTICS);
    EXPECT_EQ(mode, "classic");
    EXPECT_EQ(columns, "2");
    EXPECT_EQ(lastColumns, "2");
    EXPECT_TRUE(askedTwice) << "No kept the figures";
    EXPECT_EQ(games, "0 -");
    EXPECT_EQ(Classic().games, 0);
    EXPECT_EQ(TopWindow("Statistics"), nullptr);
}

TEST_F(StatisticsTest, AWriterKilledWhileItSavesLeavesTheOldOrTheNewFiguresNeverSomeOfEach)
{
    // Version 0 holds 40 modes; version 1 updates those 40 and adds 20 more, so the two differ in
    // both size and contents.
    Statistics versions[2];
    for (int m = 0; m < 40; ++m) AddGame(versions[0], "mode" + std::to_string(m), Game(m, m, m, m, m), m);
    versions[1] = versions[0];
    for (int m = 0; m < 60; ++m) AddGame(versions[1], "mode" + std::to_string(m), Game(7, 8, 9, 10, 2), 100 + m);
    auto same = [](const Statistics& a, const Statistics& b) {
        // Compares the two tables byte for byte.
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ModeStatistics)) == 0;
    };
    // A fixed seed makes the sequence of delays repeat from run to run.
    std::mt19937 random(34);
    std::uniform_int_distribution<int> delay_us(0, 4000);
    int kills = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (; kills < 100 && std::chrono::steady_clock::now() < deadline; ++kills) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child saves forever, alternating the two versions, so a kill can land in the
            // middle of a write.
            for (int round = kills;; ++round) SaveStatistics(versions[round % 2]);
        }
        // Killed after 0 to 4 ms, at a random point of its saving.
        usleep(useconds_t(delay_us(random)));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        Statistics read;
        ASSERT_EQ(LoadStatistics(read), StoreStatus::Ok);
        // The read must be either empty, as before any save finished, or exactly one whole
        // version.
        ASSERT_TRUE(read.empty() || same(read, versions[0]) || same(read, versions[1]))
            << read.size() << " modes after kill " << kills;
    }
    // At least 30 kills must fit into the 15 seconds for the test to mean anything.
    EXPECT_GE(kills, 30) << "too few kills in the time allowed";
}
