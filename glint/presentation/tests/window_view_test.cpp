// The window view's side of the rules' calls that are not pictures: how long the flash
// and a removed group keep the game waiting, the sound, the two private messages, and
// the calendar time.
#include "shell/tests/game_fixture.h"
#include "presentation/window_view.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class WindowViewTest : public GameTest {
protected:
    // The exact equalities below depend on now_ms moving only by what the act waits for, so the
    // host's clock is what gets measured.
    host::Millis Elapsed(const std::function<void()>& act)
    {
        const host::Millis start = host().now_ms();
        act();
        return host().now_ms() - start;
    }
};

} // namespace

TEST_F(WindowViewTest, TheFlashStays200MsAndEachSilentGroup110Ms)
{
    GameSettingsRecord silent = kDefaultGameSettings;
    silent.sound = 0;
    windows.Start(silent);
    // With sound off the flash waits 200 ms, each group 110 ms, and nothing is played.
    EXPECT_EQ(Elapsed([&] { session.view->FlashPause(); }), 200);
    EXPECT_EQ(Elapsed([&] {
                  session.view->GroupPause(*session.game);
                  session.view->GroupPause(*session.game);
              }),
              2 * 110);
    EXPECT_TRUE(host().sounds().empty());
}

TEST_F(WindowViewTest, WithSoundEachGroupPlaysTheWaveToItsEndInsteadOfPausing)
{
    windows.Start();
    ASSERT_EQ(session.game->sound, 1);
    const host::Millis start = host().now_ms();
    // With sound on, each group lasts the wave's full length instead of 110 ms, and the first wave
    // starts right after the 200 ms flash.
    EXPECT_EQ(Elapsed([&] {
                  session.view->FlashPause();
                  session.view->GroupPause(*session.game);
                  session.view->GroupPause(*session.game);
              }),
              200 + 2 * GameWindows::kWaveMs);
    ASSERT_EQ(host().sounds().size(), 2u);
    EXPECT_EQ(host().sounds()[0].at, start + 200);
    EXPECT_EQ(host().sounds()[0].rate, 11000);
}

TEST_F(WindowViewTest, ASoundThatCannotBePlayedIsNotReplacedByThePause)
{
    windows.Start();
    host().set_sound_available(false);
    // An unplayable sound costs no time: the group does not fall back to the silent pause.
    EXPECT_EQ(Elapsed([&] {
                  session.view->GroupPause(*session.game);
                  session.view->GroupPause(*session.game);
              }),
              0);
}

TEST_F(WindowViewTest, TheGameOverAndSpeedMessagesAre1025And1026)
{
    windows.Start();
    // WM_USER is 1024, so these are WM_USER + 1 and WM_USER + 2.
    EXPECT_EQ(session.view->msgGameOver, 1025u);
    EXPECT_EQ(session.view->msgSetSpeed, 1026u);
}

TEST_F(WindowViewTest, ConfigureSeedsTheGeneratorWithTheHostsCalendarTime)
{
    host().set_unix_time(1234567890);
    windows.Start();
    // The seed is the reported seconds, unchanged.
    EXPECT_EQ(RandomState(), 1234567890u);
}
