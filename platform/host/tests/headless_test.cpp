// The headless host: its virtual clock, timed and idle events, and what a present copies.
#include "host/headless.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using host::Event;
using host::EventType;
using host::HeadlessHost;

struct Stalled : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST(HeadlessClock, SleepWaitAndSoundMoveOnlyTheVirtualClock)
{
    HeadlessHost h;
    h.set_unix_time(1'000'000);
    h.sleep_ms(1500);
    EXPECT_EQ(h.now_ms(), 1500);
    EXPECT_EQ(h.unix_time(), 1'000'001);

    Event e;
    EXPECT_FALSE(h.wait_event(e, 20 * 60 * 1000)); // nothing comes: the clock jumps to the deadline
    EXPECT_EQ(h.now_ms(), 20 * 60 * 1000);
    EXPECT_FALSE(h.wait_event(e, 10)); // a deadline in the past returns at once
    EXPECT_EQ(h.now_ms(), 20 * 60 * 1000);

    std::vector<std::uint8_t> samples(1276, 128);
    host::PcmSound s{11000, 1, 8, samples};
    host::Millis before = h.now_ms();
    ASSERT_TRUE(h.play_sound(s));
    EXPECT_EQ(h.now_ms() - before, 116);
    ASSERT_EQ(h.sounds().size(), 1u);
    EXPECT_EQ(h.sounds()[0].data.size(), 1276u);
    EXPECT_EQ(h.sounds()[0].at, before);

    h.set_sound_available(false);
    EXPECT_FALSE(h.play_sound(s));
    EXPECT_EQ(h.sounds().size(), 1u);
}

TEST(HeadlessEvents, TimedEventsArriveWhenTheClockGetsThere)
{
    HeadlessHost h;
    Event late;
    late.type = EventType::KeyDown;
    late.key = 37;
    h.push_at(500, late);
    h.key_down(13);

    Event e;
    ASSERT_TRUE(h.poll_event(e));
    EXPECT_EQ(e.key, 13);
    EXPECT_FALSE(h.poll_event(e)); // not due yet

    EXPECT_FALSE(h.wait_event(e, 200)); // the deadline comes first
    EXPECT_EQ(h.now_ms(), 200);
    ASSERT_TRUE(h.wait_event(e, host::kNoDeadline));
    EXPECT_EQ(e.key, 37);
    EXPECT_EQ(h.now_ms(), 500);

    h.sleep_ms(100);
    h.push_at(550, late); // already in the past: ready at once
    ASSERT_TRUE(h.poll_event(e));
}

TEST(HeadlessEvents, IdleActionsRunOnePerWaitAndAStallIsReported)
{
    HeadlessHost h;
    int ran = 0;
    h.when_idle([&] {
        ++ran;
        h.key_down(27);
    });
    h.when_idle([&] { ++ran; });
    h.on_stall([](const char* why) { throw Stalled(why); });

    Event e;
    ASSERT_TRUE(h.wait_event(e, host::kNoDeadline));
    EXPECT_EQ(e.key, 27);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(h.wait_event(e, 50)); // second action injects nothing: the wait ends at once
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(h.now_ms(), 0);
    EXPECT_FALSE(h.wait_event(e, 50)); // nothing left to do: the deadline passes
    EXPECT_EQ(h.now_ms(), 50);
    EXPECT_THROW(h.wait_event(e, host::kNoDeadline), Stalled);

    h.set_time_limit(1000);
    EXPECT_THROW(h.sleep_ms(5000), Stalled);
}

TEST(HeadlessWindows, PresentCopiesOnlyTheDamagedPixels)
{
    HeadlessHost h;
    host::WindowSpec spec;
    spec.title = "t";
    spec.outer = {10, 20, 14, 23};
    host::WindowId id = h.create_window(spec);

    gfx::Surface s(4, 3, 0x111111);
    s.damage_all();
    h.present(id, s);
    EXPECT_TRUE(s.damaged().empty());

    s.set(0, 0, 0xff0000);
    s.set(3, 2, 0x00ff00);
    s.damage({3, 2, 4, 3});
    h.present(id, s);
    const auto* w = h.window(id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pixels.at(0, 0), 0x111111u); // changed but not damaged: not shown
    EXPECT_EQ(w->pixels.at(3, 2), 0x00ff00u);
    EXPECT_EQ(w->presents, 2);

    h.show_window(id, host::ShowState::Minimized);
    h.move_window(id, {0, 0, 4, 3});
    h.focus_window(id);
    EXPECT_EQ(w->state, host::ShowState::Minimized);
    EXPECT_EQ(w->spec.outer, (gfx::Rect{0, 0, 4, 3}));
    EXPECT_EQ(h.focused(), id);
    h.destroy_window(id);
    EXPECT_TRUE(h.live_windows().empty());
    EXPECT_EQ(h.focused(), 0u);
}

} // namespace
