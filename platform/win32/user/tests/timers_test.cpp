// Timers on the virtual clock: no drift, no pile-up, restarts, nested loops, callbacks.
#include "test_windows.h"

namespace {

using namespace testwin;
using win32::testing::PumpFor;
using win32::testing::PumpUntilIdle;

using Timers = UserTest;

std::vector<DWORD> tick_times(HWND hwnd, UINT_PTR id)
{
    std::vector<DWORD> out;
    for (const Entry& e : Of(hwnd, WM_TIMER))
        if (e.wp == id) out.push_back(e.time);
    return out;
}

// A 20-minute countdown of 1-second ticks whose handler itself takes a quarter of a second.
TEST_F(Timers, TwelveHundredTicksInTwentyMinutesWithoutDrift)
{
    HWND w = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    handler = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER) Sleep(250);
        return std::nullopt;
    };
    ASSERT_NE(SetTimer(w, 1, 1000, nullptr), 0u);
    PumpFor(1'200'000);
    std::vector<DWORD> ticks = tick_times(w, 1);
    ASSERT_EQ(ticks.size(), 1200u);
    for (std::size_t i = 0; i < ticks.size(); ++i) ASSERT_EQ(ticks[i], DWORD(1000 * (i + 1))) << "tick " << i;
}

TEST_F(Timers, ASlowHandlerGetsOneLateTickNotAPileUp)
{
    HWND w = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    bool first = true;
    handler = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_TIMER && first) {
            first = false;
            Sleep(3500);
        }
        return std::nullopt;
    };
    SetTimer(w, 7, 1000, nullptr);
    PumpFor(6000);
    EXPECT_EQ(tick_times(w, 7), (std::vector<DWORD>{1000, 4500, 5000, 6000}));

    // A due tick is offered again until taken, but once taken it is not due again,
    // however late it was.
    host().advance(2000);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, UINT(WM_TIMER));
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, UINT(WM_TIMER));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Timers, SettingAnExistingTimerRestartsItAFullIntervalFromNow)
{
    HWND w = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    SetTimer(w, 0, 1000, nullptr);
    PumpFor(700);
    SetTimer(w, 0, 1000, nullptr); // same interval: still a restart
    PumpFor(2100);
    EXPECT_EQ(tick_times(w, 0), (std::vector<DWORD>{1700, 2700}));
    SetTimer(w, 0, 300, nullptr);
    PumpFor(700);
    EXPECT_EQ(tick_times(w, 0), (std::vector<DWORD>{1700, 2700, 3100, 3400}));
    EXPECT_TRUE(KillTimer(w, 0));
    EXPECT_FALSE(KillTimer(w, 0));
    PumpFor(5000);
    EXPECT_EQ(tick_times(w, 0).size(), 4u);
}

TEST_F(Timers, TimerWaitsBehindOtherMessages)
{
    HWND w = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    SetTimer(w, 1, 100, nullptr);
    PumpFor(99);
    host().advance(1);
    PostMessageA(w, WM_USER, 0, 0);
    MSG m;
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_USER));
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_TIMER));
}

// Ticks go on inside a nested loop (a modal dialog's), and a window's timers die with it.
TEST_F(Timers, TicksArriveInsideANestedLoop)
{
    HWND w = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    int nested_ticks = 0;
    handler = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER) {
            MSG msg;
            while (nested_ticks < 3 && GetMessageA(&msg, nullptr, 0, 0)) {
                if (msg.message == WM_TIMER) ++nested_ticks;
                DispatchMessageA(&msg);
            }
            return 0;
        }
        return std::nullopt;
    };
    SetTimer(w, 1, 500, nullptr);
    PostMessageA(w, WM_USER, 0, 0);
    PumpUntilIdle();
    EXPECT_EQ(nested_ticks, 3);
    EXPECT_EQ(GetTickCount(), 1500u);
    DestroyWindow(w);
    EXPECT_FALSE(KillTimer(w, 1));
}

// Sleep and the calendar follow the host's clock, and what was drawn before a Sleep
// is on the screen while the thread sleeps.
TEST_F(Timers, SleepAndTheCalendarFollowTheHostAndShowWhatWasDrawn)
{
    host().set_unix_time(1'700'000'000);
    HWND w = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    PumpUntilIdle();
    HDC dc = GetDC(w);
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(w, dc);
    DWORD before = GetTickCount();
    Sleep(2500);
    EXPECT_EQ(GetTickCount() - before, 2500u);
    EXPECT_EQ(host().window(win32::testing::HostWindow(w))->pixels.at(5, 5), 0u);

    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    std::uint64_t ticks = (std::uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    EXPECT_EQ(ticks / 10'000'000ULL - 11'644'473'600ULL, 1'700'000'002ULL);
}

std::vector<std::pair<UINT_PTR, DWORD>> callback_ticks;
void CALLBACK OnTick(HWND, UINT, UINT_PTR id, DWORD time) { callback_ticks.emplace_back(id, time); }

TEST_F(Timers, CallbackTimersWithoutAWindow)
{
    callback_ticks.clear();
    UINT_PTR id = SetTimer(nullptr, 0, 400, OnTick);
    ASSERT_NE(id, 0u);
    UINT_PTR other = SetTimer(nullptr, 0, 1000, OnTick);
    EXPECT_NE(other, id);
    PumpFor(1000);
    EXPECT_EQ(callback_ticks, (std::vector<std::pair<UINT_PTR, DWORD>>{{id, 400}, {id, 800}, {other, 1000}}));
    KillTimer(nullptr, id);
    KillTimer(nullptr, other);
    PumpFor(1000);
    EXPECT_EQ(callback_ticks.size(), 3u);
}

} // namespace
