/*
 * Tracks which top-level window is active and which window has the keyboard focus, both kept in
 * the shared State next to the z-ordered top-level list. Activate performs the handoff: the focus
 * leaves the old window's tree, the old window gets WM_NCACTIVATE and WM_ACTIVATE(WA_INACTIVE),
 * then the new one is raised, given the host's keyboard and sent its own pair. SetFocus activates
 * the target's top-level window first when it is not active, and ActivateNext and Deactivate cover
 * the active window going away. Sent messages may run handlers that destroy windows, so windows
 * are looked up again with Find after sends before their pointers are used.
 */
#include "win32/user/focus.h"

#include "win32/user/state.h"

#include <algorithm>

namespace win32::user {

bool CanActivate(const Window* w)
{
    return w && !w->is_child() && w->visible_flag() && !(w->style & WS_DISABLED) && !(w->ex_style & WS_EX_NOACTIVATE);
}

// A non-topmost window is inserted after the leading run of topmost windows, a topmost one at the
// very front: raising B in [T1, T2, A, B] gives [T1, T2, B, A].
void RaiseTopLevel(HWND top)
{
    auto& tops = S().toplevels;
    Window* w = Find(top);
    if (!w) return;
    tops.erase(std::remove(tops.begin(), tops.end(), top), tops.end());
    auto pos = tops.begin();
    if (!(w->ex_style & WS_EX_TOPMOST))
        while (pos != tops.end() && Find(*pos) && (Find(*pos)->ex_style & WS_EX_TOPMOST)) ++pos;
    tops.insert(pos, top);
    GeometryChanged();
}

// The focus is cleared before WM_KILLFOCUS is sent, so the handler already sees no focus.
void DropFocusIn(HWND root)
{
    State& s = S();
    Window* f = Find(s.focus);
    if (!f || !InTree(f, root)) return;
    HWND old = s.focus;
    s.focus = nullptr;
    SendMessageA(old, WM_KILLFOCUS, 0, 0);
}

bool Activate(HWND top, int how)
{
    State& s = S();
    Window* w = Find(top);
    // Unlike CanActivate, visibility is not required here.
    if (!w || w->is_child() || (w->style & WS_DISABLED) || (w->ex_style & WS_EX_NOACTIVATE)) return false;
    if (s.active == top) return true;
    HWND old = s.active;
    if (Window* o = Find(old)) {
        DropFocusIn(old);
        SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
        o = Find(old);
        SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, o && o->minimized), reinterpret_cast<LPARAM>(top));
    }
    w = Find(top);
    if (!w) return false;
    // s.active is only set after the old window has been told, so its handlers still see it as
    // active.
    s.active = top;
    RaiseTopLevel(top);
    // The host's keyboard only goes to a visible, non-minimised window with a host window.
    if (w->visible_flag() && !w->minimized && w->host_id) Host().focus_window(w->host_id);
    SendMessageA(top, WM_NCACTIVATE, TRUE, 0);
    w = Find(top);
    if (!w) return false;
    SendMessageA(top, WM_ACTIVATE, MAKEWPARAM(how, w->minimized), reinterpret_cast<LPARAM>(old));
    return true;
}

void Deactivate()
{
    State& s = S();
    HWND old = s.active;
    if (!old) return;
    DropFocusIn(old);
    s.active = nullptr;
    if (Window* o = Find(old)) {
        SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
        o = Find(old);
        SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, o && o->minimized), 0);
    }
}

// The owner is preferred when it can be activated and is not minimised; otherwise the first such
// window in z-order that is neither `leaving` nor owned by it. With none, or when activation
// fails, nothing stays active.
void ActivateNext(HWND leaving)
{
    State& s = S();
    if (s.active != leaving) return;
    Window* lw = Find(leaving);
    HWND next = nullptr;
    if (lw && lw->owner) {
        Window* owner = Find(lw->owner);
        if (CanActivate(owner) && !owner->minimized) next = lw->owner;
    }
    if (!next) {
        for (HWND h : s.toplevels) {
            Window* w = Find(h);
            if (h != leaving && CanActivate(w) && !w->minimized && w->owner != leaving) {
                next = h;
                break;
            }
        }
    }
    if (!next || !Activate(next, WA_ACTIVE)) Deactivate();
}

// The search is depth-first in z-order: a disabled popup's own popups are searched before the next
// popup of `owner`.
HWND EnabledPopupOf(HWND owner)
{
    for (HWND h : S().toplevels) {
        Window* w = Find(h);
        if (!w || w->owner != owner || !w->visible_flag()) continue;
        if (!(w->style & WS_DISABLED)) return h;
        if (HWND deeper = EnabledPopupOf(h)) return deeper;
    }
    return nullptr;
}

} // namespace win32::user

using namespace win32::user;

HWND SetFocus(HWND hwnd)
{
    State& s = S();
    // A null handle just takes the focus away and returns the previous focus window.
    if (!hwnd) {
        HWND old = s.focus;
        if (old) {
            s.focus = nullptr;
            SendMessageA(old, WM_KILLFOCUS, 0, 0);
        }
        return old;
    }
    Window* w = Find(hwnd);
    if (!w) {
        s.last_error = ERROR_INVALID_WINDOW_HANDLE;
        return nullptr;
    }
    // A disabled window, or one inside a disabled window (the owner of a modal
    // dialog), cannot take the keyboard: it stays where it is.
    if (!EnabledChain(w)) return nullptr;
    // The focus is recorded before activation, because Activate can move it (the new window's
    // WM_ACTIVATE may call SetFocus itself), and the caller is told the focus as it was on entry.
    HWND before = s.focus;
    Window* top = TopLevelOf(w);
    if (s.active != top->handle) {
        if (!Activate(top->handle, WA_ACTIVE)) return nullptr;
        if (!Find(hwnd)) return nullptr;
    }
    HWND old = s.focus;
    // If activation already gave the focus to this window, no further messages are sent.
    if (old == hwnd) return before;
    s.focus = hwnd;
    if (old && Find(old)) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // WM_SETFOCUS is skipped when the WM_KILLFOCUS handler moved the focus elsewhere.
    if (s.focus == hwnd && Find(hwnd)) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return before;
}

HWND GetFocus(void) { return S().focus; }

HWND SetActiveWindow(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || w->is_child()) return nullptr;
    HWND old = S().active;
    return Activate(hwnd, WA_ACTIVE) ? old : nullptr;
}

HWND GetActiveWindow(void) { return S().active; }

BOOL SetForegroundWindow(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    return Activate(TopLevelOf(w)->handle, WA_ACTIVE);
}

HWND GetForegroundWindow(void) { return S().active; }

// Returns the previous disabled state, not success. Disabling sends WM_CANCELMODE while the window
// is still enabled, then drops its focus and capture before WM_ENABLE(FALSE).
BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    bool was_disabled = (w->style & WS_DISABLED) != 0;
    if (enable && was_disabled) {
        w->style &= ~DWORD(WS_DISABLED);
        SendMessageA(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !was_disabled) {
        SendMessageA(hwnd, WM_CANCELMODE, 0, 0);
        w = Find(hwnd);
        if (!w) return FALSE;
        w->style |= WS_DISABLED;
        State& s = S();
        if (s.focus == hwnd) SetFocus(nullptr);
        if (s.capture == hwnd) ReleaseCapture();
        SendMessageA(hwnd, WM_ENABLE, FALSE, 0);
    }
    return was_disabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED);
}
