/*
 * Runs the thread's message queue on top of the host's event source. Host events are converted
 * into queued messages, and FetchMessage takes the first queued message that passes the window and
 * range filter; mouse input is routed only when the filter admits mouse messages. When nothing
 * queued matches, it makes a pending quit first, then a WM_PAINT (after repainting dirty frames),
 * then a timer message. GetMessageA and WaitMessage loop over FetchMessage, presenting surfaces
 * and blocking in WaitForInput between tries, while PeekMessageA tries once. The last removed
 * message's time, extra info, text and position are kept in the shared state for TranslateMessage
 * and the GetMessage* queries.
 */
#include "win32/user/messages.h"

#include "win32/user/hooks.h"
#include "win32/user/paint.h"

#include "text/font_match.h"
#include "text/utf8.h"

#include <algorithm>

namespace win32::user {

namespace {

// A range of 0,0 means no filtering; otherwise both bounds are inclusive, so
// WM_KEYFIRST..WM_KEYLAST passes WM_CHAR but not WM_MOUSEMOVE.
bool in_range(UINT message, UINT min, UINT max) { return (min == 0 && max == 0) || (message >= min && message <= max); }

bool matches(const MSG& m, HWND filter, UINT min, UINT max)
{
    // A filter of -1 selects only messages with no window. A null filter takes every message, and
    // any other handle must match exactly.
    if (filter == reinterpret_cast<HWND>(-1)) {
        if (m.hwnd) return false;
    } else if (filter && m.hwnd != filter) {
        return false;
    }
    return in_range(m.message, min, max);
}

// Whether a filter lets any mouse message through (only then is mouse input routed).
bool takes_mouse_messages(UINT min, UINT max)
{
    if (min == 0 && max == 0) return true;
    auto overlaps = [&](UINT first, UINT last) { return min <= last && max >= first; };
    // The end of the non-client mouse block is taken as WM_NCMOUSEMOVE plus the length of the
    // client mouse block.
    UINT nonclient_last = WM_NCMOUSEMOVE + (WM_MOUSELAST - WM_MOUSEFIRST);
    return overlaps(WM_MOUSEFIRST, WM_MOUSELAST) || overlaps(WM_NCMOUSEMOVE, nonclient_last);
}

} // namespace

// The time comes from the host clock, or is 0 when no host is installed. The position is the
// cursor as the shared state holds it now; GetMessageTime and GetMessagePos later report both.
MSG MakeMsg(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    MSG m{};
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wparam;
    m.lParam = lparam;
    m.time = host::installed() ? DWORD(Host().now_ms()) : 0;
    m.pt = S().cursor;
    return m;
}

void Post(Queued q) { S().queue.push_back(std::move(q)); }
void PostFront(Queued q) { S().queue.push_front(std::move(q)); }

// Keeps the order of the rest. Messages with a null hwnd are removed only when hwnd itself is
// null.
void PurgeMessages(HWND hwnd)
{
    auto& q = S().queue;
    q.erase(std::remove_if(q.begin(), q.end(), [&](const Queued& m) { return m.msg.hwnd == hwnd; }), q.end());
}

void DrainHostEvents()
{
    // Without a host there is nothing to poll, and focus settling is skipped too.
    if (!host::installed()) return;
    host::Event e;
    while (Host().poll_event(e)) ConvertHostEvent(e);
    // Run once after the whole batch, so focus leaving and returning to one of our windows within
    // the same batch causes no deactivation.
    SettleFocusLoss();
}

void WaitForInput(host::Millis deadline)
{
    // Windows are up by now and new faces are rarely asked for: what fontconfig read to
    // find them goes back to the system until one is.
    text::release_font_lookup();
    // The nearer of the caller's deadline and the next timer wins, so a pending timer ends even an
    // endless wait. At most one event is converted per call; callers loop.
    host::Millis next = NextTimerDeadline();
    if (next != host::kNoDeadline && (deadline == host::kNoDeadline || next < deadline)) deadline = next;
    host::Event e;
    if (Host().wait_event(e, deadline)) ConvertHostEvent(e);
}

bool FetchMessage(MSG* out, HWND filter, UINT min, UINT max, bool remove)
{
    // Input that arrived since the last call is queued before the scan starts.
    DrainHostEvents();
    State& s = S();
    bool takes_mouse = takes_mouse_messages(min, max);
    for (std::size_t i = 0; i < s.queue.size(); ++i) {
        // Mouse entries are routed only when reached, because where they go depends on what came
        // before being handled. A filter that excludes mouse messages skips them unrouted, and
        // they stay queued.
        if (s.queue[i].mouse) {
            if (!takes_mouse) continue;
            auto routed = RouteMouseAt(i);
            if (!routed) {
                // At index 0 the decrement wraps, and the loop's increment brings it back to 0;
                // both are defined for an unsigned size_t.
                --i; // dropped: the next message moved up into its place
                continue;
            }
            i = *routed;
        }
        auto it = s.queue.begin() + std::ptrdiff_t(i);
        // A message that does not match stays in place, so later matching ones are taken ahead of
        // it.
        if (!matches(it->msg, filter, min, max)) continue;
        *out = it->msg;
        // Only a removed message updates the key state and the last-message record; a peek leaves
        // both as they were.
        if (remove) {
            Queued q = std::move(*it);
            s.queue.erase(it);
            NoteRetrieved(q);
            s.last_msg = q.msg;
            s.last_extra = q.extra;
            s.last_text = std::move(q.text);
        }
        return true;
    }
    // Quit is a flag, not a queue entry, so it comes only after every matching queued message, and
    // a -1 filter never receives it.
    if (s.quit_posted && filter != reinterpret_cast<HWND>(-1) && in_range(WM_QUIT, min, max)) {
        *out = MakeMsg(nullptr, WM_QUIT, WPARAM(s.quit_code), 0);
        if (remove) s.quit_posted = false;
        return true;
    }
    // Paint messages are made, not queued. The update region is not cleared here, so the same
    // window comes back each time until BeginPaint or ValidateRect empties it, even when remove is
    // true.
    if (in_range(WM_PAINT, min, max)) {
        PaintFrames();
        if (HWND h = NextWindowToPaint(filter == reinterpret_cast<HWND>(-1) ? nullptr : filter)) {
            *out = MakeMsg(h, WM_PAINT, 0, 0);
            return true;
        }
    }
    return TakeTimerMessage(out, filter, min, max, remove);
}

} // namespace win32::user

using namespace win32::user;

// The procedure runs directly and synchronously, without the queue. A window with no procedure
// goes to DefWindowProcA, and an unknown handle sets ERROR_INVALID_WINDOW_HANDLE and returns 0.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    Window* w = Find(hwnd);
    if (!w) {
        S().last_error = ERROR_INVALID_WINDOW_HANDLE;
        return 0;
    }
    WNDPROC proc = w->proc;
    return proc ? proc(hwnd, msg, wparam, lparam) : DefWindowProcA(hwnd, msg, wparam, lparam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    return proc ? proc(hwnd, msg, wparam, lparam) : 0;
}

// A null hwnd posts a message with no window; any other handle must name a live window now.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (hwnd && !Find(hwnd)) {
        S().last_error = ERROR_INVALID_WINDOW_HANDLE;
        return FALSE;
    }
    Queued q;
    q.msg = MakeMsg(hwnd, msg, wparam, lparam);
    Post(std::move(q));
    return TRUE;
}

// Only a flag and a code are kept, so a second call overwrites the first call's exit code.
void PostQuitMessage(int exit_code)
{
    S().quit_posted = true;
    S().quit_code = exit_code;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max)
{
    // -1 is GetMessage's error return, distinct from TRUE and FALSE.
    if (!msg) return -1;
    if (hwnd && hwnd != reinterpret_cast<HWND>(-1) && !Find(hwnd)) {
        S().last_error = ERROR_INVALID_WINDOW_HANDLE;
        return -1;
    }
    for (;;) {
        // The result is FALSE only for WM_QUIT. Before blocking, what was drawn is presented, so
        // the screen is current while the program waits.
        if (FetchMessage(msg, hwnd, filter_min, filter_max, true)) return msg->message != WM_QUIT;
        PresentAll();
        WaitForInput(host::kNoDeadline);
    }
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove)
{
    if (!msg) return FALSE;
    if (FetchMessage(msg, hwnd, filter_min, filter_max, (remove & PM_REMOVE) != 0)) return TRUE;
    PresentAll();
    return FALSE;
}

BOOL WaitMessage(void)
{
    MSG m;
    // The message is peeked without removal, so it remains for the next GetMessage or PeekMessage.
    while (!FetchMessage(&m, nullptr, 0, 0, false)) {
        PresentAll();
        WaitForInput(host::kNoDeadline);
    }
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    State& s = S();
    bool sys = msg->message == WM_SYSKEYDOWN;
    UINT char_msg = sys ? WM_SYSCHAR : WM_CHAR;
    std::vector<Queued> made;
    auto make = [&](WPARAM ch) {
        Queued q;
        q.msg = MakeMsg(msg->hwnd, char_msg, ch, msg->lParam);
        q.msg.time = msg->time;
        made.push_back(std::move(q));
    };
    // The key-down counts as the message just removed only when all its fields equal the last one.
    // Only then is the host's text for that key used, which may decode to several code points.
    const MSG& last = s.last_msg;
    bool same = last.hwnd == msg->hwnd && last.message == msg->message && last.wParam == msg->wParam &&
                last.lParam == msg->lParam && last.time == msg->time;
    if (same && !s.last_text.empty()) {
        for (char32_t cp : text::decode_utf8(s.last_text)) make(WPARAM(cp));
    } else {
        // Otherwise the character comes from the virtual key alone: Ctrl+C gives 3, Alt+F gives
        // 'f' as WM_SYSCHAR, and a plain letter gives nothing.
        int vk = int(msg->wParam);
        bool ctrl = GetKeyState(VK_CONTROL) < 0;
        int ch = 0;
        switch (vk) {
        case VK_BACK: ch = ctrl ? 127 : 8; break;
        case VK_TAB: ch = 9; break;
        case VK_RETURN: ch = ctrl ? 10 : 13; break;
        case VK_ESCAPE: ch = 27; break;
        default:
            if (ctrl && !sys && vk >= 'A' && vk <= 'Z') {
                ch = vk - 'A' + 1;
            } else if (sys && !ctrl) {
                // Alt with a letter or digit: the menu's mnemonics.
                if (vk >= 'A' && vk <= 'Z')
                    ch = vk - 'A' + 'a';
                else if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
                    ch = vk;
            }
        }
        if (ch) make(WPARAM(ch));
    }
    // Pushing in reverse at the front keeps the characters in their order and ahead of everything
    // already queued.
    for (auto it = made.rbegin(); it != made.rend(); ++it) PostFront(std::move(*it));
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg)
{
    if (!msg) return 0;
    // A WM_TIMER with a callback in lParam goes to that callback instead of the window, and only
    // while that timer still has that callback. The time argument is the message's time.
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        if (TimerProcAlive(msg->hwnd, msg->wParam, proc)) proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (!msg->hwnd) return 0;
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessageTime(void) { return S().last_msg.time; }
LPARAM GetMessageExtraInfo(void) { return S().last_extra; }

LONG GetMessagePos(void)
{
    const POINT& p = S().last_msg.pt;
    // Each coordinate is cut to 16 bits, with x in the low word and y in the high word.
    return MAKELONG(short(p.x), short(p.y));
}
