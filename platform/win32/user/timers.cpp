// Window timers. Deadlines are absolute on the host's monotonic clock: each tick is
// due one interval after the previous deadline, not after the previous handling, so
// ticks do not drift. A timer that fell more than an interval behind skips the ticks
// it missed instead of delivering them in a burst; WM_TIMER is made only when the
// queue holds nothing else, so one timer is never pending twice.
#include "win32/user/messages.h"

#include <algorithm>

namespace win32::user {

namespace {

bool matches(const Timer& t, HWND filter)
{
    if (filter == reinterpret_cast<HWND>(-1)) return t.hwnd == nullptr;
    return !filter || t.hwnd == filter;
}

} // namespace

host::Millis NextTimerDeadline()
{
    host::Millis next = host::kNoDeadline;
    for (const Timer& t : S().timers)
        if (next == host::kNoDeadline || t.due < next) next = t.due;
    return next;
}

bool TakeTimerMessage(MSG* out, HWND filter, UINT min, UINT max, bool remove)
{
    if (!((min == 0 && max == 0) || (WM_TIMER >= min && WM_TIMER <= max))) return false;
    auto& timers = S().timers;
    if (timers.empty()) return false;
    host::Millis now = Host().now_ms();
    Timer* due = nullptr;
    for (Timer& t : timers)
        if (t.due <= now && matches(t, filter) && (!due || t.due < due->due)) due = &t;
    if (!due) return false;
    *out = MakeMsg(due->hwnd, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->proc));
    if (remove) {
        due->due += due->interval;
        if (due->due <= now) due->due += ((now - due->due) / due->interval + 1) * due->interval;
    }
    return true;
}

void KillWindowTimers(HWND hwnd)
{
    auto& timers = S().timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                 timers.end());
}

bool TimerProcAlive(HWND hwnd, UINT_PTR id, TIMERPROC proc)
{
    for (const Timer& t : S().timers)
        if (t.hwnd == hwnd && t.id == id && t.proc == proc) return true;
    return false;
}

} // namespace win32::user

using namespace win32::user;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc)
{
    State& s = S();
    if (hwnd && !Find(hwnd)) {
        s.last_error = ERROR_INVALID_WINDOW_HANDLE;
        return 0;
    }
    host::Millis interval = std::clamp<host::Millis>(elapse_ms, USER_TIMER_MINIMUM, 0x7FFFFFFF);
    Timer* existing = nullptr;
    for (Timer& t : s.timers)
        if (t.hwnd == hwnd && t.id == id && (hwnd || id)) existing = &t;
    if (!hwnd && !existing) id = s.next_thread_timer++;
    host::Millis now = Host().now_ms();
    if (existing) {
        existing->interval = interval;
        existing->due = now + interval;
        existing->proc = proc;
    } else {
        s.timers.push_back(Timer{hwnd, id, interval, now + interval, proc});
    }
    if (!hwnd) return id;
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    auto& timers = S().timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers.end()) return FALSE;
    timers.erase(it);
    return TRUE;
}
