// Window destruction. Owned windows go first; then the window is hidden and loses
// activation and focus; WM_DESTROY goes to the window and then down its tree (every
// child still exists while its parent handles it); WM_NCDESTROY goes from the deepest
// children up, and each window is freed right after its own. Messages still queued
// for a destroyed window are dropped, its timers killed, its menu destroyed.
#include "win32/user/focus.h"
#include "win32/user/geometry.h"
#include "win32/user/hooks.h"
#include "win32/user/messages.h"
#include "win32/user/state.h"

#include <algorithm>

namespace win32::user {

namespace {

void free_window(HWND hwnd)
{
    State& s = S();
    Window* w = Find(hwnd);
    if (!w) return;
    KillWindowTimers(hwnd);
    PurgeMessages(hwnd);
    if (s.focus == hwnd) s.focus = nullptr;
    if (s.capture == hwnd) s.capture = nullptr;
    if (s.active == hwnd) s.active = nullptr;
    if (s.last_click.hwnd == hwnd) s.last_click = Click{};
    if (Window* p = ParentOf(w)) std::erase(p->children, hwnd);
    std::erase(s.toplevels, hwnd);
    for (auto& [h, other] : s.windows)
        if (other->owner == hwnd) other->owner = nullptr;
    HMENU menu = w->is_child() ? nullptr : w->menu;
    host::WindowId host_id = w->host_id;
    s.windows.erase(hwnd);
    GeometryChanged();
    if (host_id) Host().destroy_window(host_id);
    if (menu && MenuBar().destroy) MenuBar().destroy(menu);
}

} // namespace

} // namespace win32::user

using namespace win32::user;

BOOL DestroyWindow(HWND hwnd)
{
    State& s = S();
    Window* w = Find(hwnd);
    if (!w) {
        s.last_error = ERROR_INVALID_WINDOW_HANDLE;
        return FALSE;
    }
    if (w->destroying) return TRUE;
    w->destroying = true;

    if (!w->is_child()) {
        std::vector<HWND> owned;
        for (HWND h : s.toplevels)
            if (Window* o = Find(h); o && o->owner == hwnd) owned.push_back(h);
        for (HWND h : owned) DestroyWindow(h);
    }

    w = Find(hwnd);
    if (!w) return TRUE;
    if (w->visible_flag()) {
        gfx::Rect old = w->rect;
        w->style &= ~DWORD(WS_VISIBLE);
        GeometryChanged();
        if (w->is_child())
            ExposeInParent(w, old);
        else if (w->host_id)
            Host().show_window(w->host_id, host::ShowState::Hidden);
    }
    // Handlers run from here on may destroy anything, this window's ancestors included.
    bool top_level = !w->is_child();
    if (s.capture && InTree(Find(s.capture), hwnd)) ReleaseCapture();
    if (top_level && Find(hwnd)) ActivateNext(hwnd);
    if (Find(hwnd)) DropFocusIn(hwnd);
    if (!Find(hwnd)) return TRUE;

    // Parents hear WM_DESTROY before their children (level by level: a child's
    // descendants come after it, the order within a level does not matter).
    std::vector<HWND> pre_order{hwnd};
    for (std::size_t i = 0; i < pre_order.size(); ++i)
        if (Window* d = Find(pre_order[i])) {
            d->destroying = true;
            for (HWND c : d->children) pre_order.push_back(c);
        }
    for (HWND h : pre_order)
        if (Find(h)) SendMessageA(h, WM_DESTROY, 0, 0);

    // Children created meanwhile go too. Deepest first.
    std::vector<HWND> all{hwnd};
    for (std::size_t i = 0; i < all.size(); ++i)
        if (Window* d = Find(all[i]))
            for (HWND c : d->children) all.push_back(c);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!Find(*it)) continue;
        SendMessageA(*it, WM_NCDESTROY, 0, 0);
        free_window(*it);
    }
    return TRUE;
}
