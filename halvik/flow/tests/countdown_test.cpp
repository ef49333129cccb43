// The 20-minute countdown on the virtual clock: the clock's texts, the time-out at the
// 1201st tick, also while the results or the quit question waits.
#include "flow_fixture.h"

#include <functional>

namespace {

using namespace halvik::testing;
using formstest::PumpFor;
using formstest::PumpUntilIdle;
using win32::testing::PressKey;

class Countdown : public FlowTest {
protected:
    void SetUp() override
    {
        StartTest();
        start = host().now_ms();
    }
    // Runs the clock until just after tick `n` (the first comes 1 s after the start).
    void PumpToTick(int n) { PumpFor(start + n * 1000 + 500 - host().now_ms()); }
    bool finished()
    {
        return state().currentItem == 16 && stopl().label("progress").visible() &&
               stopl().picture_button("cmdkonec").visible() && !stopl().picture_button("cmdvysledky").visible();
    }
    // Each time the time-up notice shows: counted, and `answer` runs once the program waits.
    void WhenTimeUpShows(std::function<void()> answer)
    {
        dialogs().upozorneni.on_activate([this, answer] {
            ++timeUpShown;
            host().when_idle(answer);
        });
    }
    host::Millis start = 0;
    int timeUpShown = 0;
};

TEST_F(Countdown, TheClockCountsDownMinutesWithoutAndSecondsWithALeadingZero)
{
    EXPECT_EQ(clock(), "20:00");
    PumpToTick(1);
    EXPECT_EQ(clock(), "19:59");
    PumpToTick(60);
    EXPECT_EQ(clock(), "19:00");
    PumpToTick(61);
    EXPECT_EQ(clock(), "18:59");
    PumpToTick(601);
    EXPECT_EQ(clock(), "9:59");
    PumpToTick(1195);
    EXPECT_EQ(clock(), "0:05");
    PumpToTick(1200);
    EXPECT_EQ(clock(), "0:00");
    EXPECT_FALSE(dialogs().upozorneni.loaded());
    EXPECT_EQ(state().currentItem, 1);
}

TEST_F(Countdown, TheTimeIsUpAtThe1201stTick)
{
    PumpToTick(1200);
    WhenTimeUpShows([this] {
        EXPECT_EQ(clock(), "0:00");
        EXPECT_EQ(stopl().timer("Timer1").interval(), 0);
        EXPECT_FALSE(finished()) << "finished once the notice is closed";
        // Its title bar's close button closes it like its "Ok".
        host().window_event(host::EventType::Close, win32::testing::HostWindow(dialogs().upozorneni.hwnd()));
    });
    PumpFor(1000);
    EXPECT_EQ(host().now_ms(), start + 1201 * 1000 + 500);
    EXPECT_EQ(timeUpShown, 1);
    EXPECT_FALSE(dialogs().upozorneni.loaded());
    EXPECT_TRUE(finished());
    EXPECT_EQ(clock(), "0:00");
    PumpFor(3600 * 1000);
    EXPECT_EQ(timeUpShown, 1);
}

TEST_F(Countdown, TheTimeOutClosesTheResultsQuestionAsNo)
{
    PumpToTick(1190);
    WhenTimeUpShows([this] {
        EXPECT_FALSE(dialogs().overeni.loaded());
        win32::testing::Click(dialogs().upozorneni.hwnd(), 149 + 30, 72 + 12);
    });
    ClickButton("cmdvysledky"); // the question waits through the time-out
    PumpUntilIdle();
    EXPECT_EQ(host().now_ms(), start + 1201 * 1000);
    EXPECT_EQ(timeUpShown, 1);
    EXPECT_TRUE(finished());
    EXPECT_FALSE(dialogs().overeni.loaded());
}

TEST_F(Countdown, TheTimeOutComesInFrontOfTheQuitQuestionWhichStillWaits)
{
    PumpToTick(1190);
    bool waitingAfter = false;
    WhenTimeUpShows([this, &waitingAfter] {
        EXPECT_TRUE(dialogs().opravduskoncit.visible()) << "underneath";
        EXPECT_EQ(GetActiveWindow(), dialogs().upozorneni.hwnd()) << "in front";
        PressKey(VK_RETURN);
        // Then the quit question, still waiting over the finished test.
        host().when_idle([this, &waitingAfter] {
            waitingAfter = dialogs().opravduskoncit.visible() && finished();
            win32::testing::Click(dialogs().opravduskoncit.hwnd(), 184 + 30, 72 + 12); // "Ne"
        });
    });
    stopl().menu_item("konec").click(); // the question waits through the time-out
    EXPECT_EQ(host().now_ms(), start + 1201 * 1000);
    EXPECT_EQ(timeUpShown, 1);
    EXPECT_TRUE(waitingAfter);
    EXPECT_TRUE(finished());
    EXPECT_FALSE(dialogs().opravduskoncit.loaded());
}

} // namespace
