// Moving, sizing, stacking, showing and hiding windows, and the coordinate queries.
#include "win32/user/geometry.h"

#include "win32/user/focus.h"
#include "win32/user/nonclient.h"
#include "win32/user/paint.h"
#include "win32/user/state.h"

#include "gfx/paint.h"

#include <algorithm>
#include <optional>

namespace win32::user {

namespace {

// The new surface is filled with the face colour and gets the overlapping top-left part of the old
// pixels: an old 100x80 surface resized to 60x120 copies 80 rows of 60 pixels.
void resize_surface(Window* w)
{
    gfx::Surface& old = w->surface;
    COLORREF c = GetSysColor(COLOR_3DFACE);
    gfx::Surface fresh(w->rect.width() * w->scale, w->rect.height() * w->scale,
                       gfx::rgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    int rows = std::min(old.height(), fresh.height()), cols = std::min(old.width(), fresh.width());
    if (std::optional<gfx::Pixel> one = old.uniform()) {
        // Nothing drawn yet (a window sized before its first paint): no pixels to copy.
        if (*one != *fresh.uniform() && rows > 0 && cols > 0)
            gfx::fill_rect(fresh, gfx::Region(fresh.bounds()), {0, 0, cols, rows}, *one);
    } else {
        for (int y = 0; y < rows; ++y) std::copy(old.row(y), old.row(y) + cols, fresh.row(y));
    }
    // The whole new surface is marked damaged so the host takes all of it.
    fresh.damage_all();
    w->surface = std::move(fresh);
}

// A top-level window changed size: its pixels stay, the new parts and (with the
// class's redraw styles) the whole client area are painted again.
void invalidate_after_resize(Window* w, const gfx::Rect& old_rect, const gfx::Rect& old_client)
{
    w->frame_dirty = true;
    UINT cs = w->cls->style;
    // Everything is repainted when CS_HREDRAW meets a width change, CS_VREDRAW a height change, or
    // the client origin moved; otherwise only the newly uncovered client area is: a client growing
    // from 200x100 to 300x100 invalidates x 200 to 300.
    bool all = ((cs & CS_HREDRAW) && old_rect.width() != w->rect.width()) ||
               ((cs & CS_VREDRAW) && old_rect.height() != w->rect.height()) || old_client.left != w->client.left ||
               old_client.top != w->client.top;
    if (all) {
        InvalidateClient(w, {0, 0, w->client.width(), w->client.height()}, true);
        return;
    }
    gfx::Region fresh(w->client);
    fresh.subtract(old_client);
    for (const gfx::Rect& r : fresh.rects()) InvalidateTree(w, r, true);
}

// The front of a child list is the top of the order. HWND_TOP, HWND_TOPMOST and HWND_NOTOPMOST all
// put the child first, and an `after` not in the list also puts it first; [A, B, C] with A after C
// gives [B, C, A]. Returns whether the order changed.
bool restack_child(Window* w, HWND after)
{
    Window* p = ParentOf(w);
    if (!p) return false;
    auto& list = p->children;
    auto before = list;
    std::erase(list, w->handle);
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        list.insert(list.begin(), w->handle);
    } else if (after == HWND_BOTTOM) {
        list.push_back(w->handle);
    } else {
        auto it = std::find(list.begin(), list.end(), after);
        list.insert(it == list.end() ? list.begin() : it + 1, w->handle);
    }
    return list != before;
}

// HWND_TOPMOST and HWND_NOTOPMOST change the window's topmost flag before raising it, so
// RaiseTopLevel places it among or below the topmost windows. Returns whether the order changed.
bool restack_top(Window* w, HWND after)
{
    auto& tops = S().toplevels;
    auto before = tops;
    if (after == HWND_TOPMOST) {
        w->ex_style |= WS_EX_TOPMOST;
        RaiseTopLevel(w->handle);
    } else if (after == HWND_NOTOPMOST) {
        w->ex_style &= ~DWORD(WS_EX_TOPMOST);
        RaiseTopLevel(w->handle);
    } else if (after == HWND_TOP) {
        RaiseTopLevel(w->handle);
    } else if (after == HWND_BOTTOM) {
        std::erase(tops, w->handle);
        tops.push_back(w->handle);
    } else {
        std::erase(tops, w->handle);
        auto it = std::find(tops.begin(), tops.end(), after);
        tops.insert(it == tops.end() ? tops.begin() : it + 1, w->handle);
    }
    return tops != before;
}

void show(HWND hwnd, bool activate)
{
    Window* w = Find(hwnd);
    if (!w) return;
    if (!w->visible_flag()) {
        // WM_SHOWWINDOW goes out before the window is visible, and the window is looked up again
        // because its handler may destroy it.
        SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
        w = Find(hwnd);
        if (!w) return;
        w->style |= WS_VISIBLE;
        GeometryChanged();
        if (!w->is_child()) {
            w->surface.damage_all();
            Host().show_window(w->host_id, w->minimized ? host::ShowState::Minimized : host::ShowState::Normal);
        }
        // The whole window tree is invalidated once it becomes visible.
        InvalidateTree(w, {0, 0, w->rect.width(), w->rect.height()}, true);
    }
    // Activation is tried whenever asked for, even for a window that was already visible.
    if (activate && !w->is_child() && CanActivate(w)) Activate(hwnd, WA_ACTIVE);
}

void hide(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || !w->visible_flag()) return;
    SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
    w = Find(hwnd);
    if (!w) return;
    w->style &= ~DWORD(WS_VISIBLE);
    GeometryChanged();
    if (w->is_child()) {
        // A hidden child uncovers its area in the parent, and a focus inside its tree moves to the
        // parent.
        ExposeInParent(w, w->rect);
        if (Window* f = Find(S().focus); f && InTree(f, hwnd)) SetFocus(w->parent);
    } else {
        Host().show_window(w->host_id, host::ShowState::Hidden);
        // A hidden top-level window passes activation on, then loses any focus left inside it.
        ActivateNext(hwnd);
        DropFocusIn(hwnd);
    }
}

void minimize(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || w->is_child() || w->minimized) return;
    // Minimising a hidden window first makes it visible, with WM_SHOWWINDOW(TRUE).
    if (!w->visible_flag()) {
        SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
        w = Find(hwnd);
        if (!w) return;
        w->style |= WS_VISIBLE;
    }
    w->minimized = true;
    w->style |= WS_MINIMIZE;
    GeometryChanged();
    Host().show_window(w->host_id, host::ShowState::Minimized);
    ActivateNext(hwnd);
    DropFocusIn(hwnd);
    // WM_SIZE with SIZE_MINIMIZED carries a zero size.
    SendMessageA(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
}

void restore(HWND hwnd, bool activate)
{
    Window* w = Find(hwnd);
    if (!w || !w->minimized) return;
    w->minimized = false;
    w->style &= ~DWORD(WS_MINIMIZE);
    // Restoring sets WS_VISIBLE without sending WM_SHOWWINDOW.
    w->style |= WS_VISIBLE;
    GeometryChanged();
    w->surface.damage_all();
    Host().show_window(w->host_id, host::ShowState::Normal);
    InvalidateTree(w, {0, 0, w->rect.width(), w->rect.height()}, true);
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->client.width(), w->client.height()));
    w = Find(hwnd);
    if (w && activate && CanActivate(w)) Activate(hwnd, WA_ACTIVE);
}

// Returns (0,0) for any handle Find does not resolve.
gfx::Point screen_client_origin(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w ? ScreenClientOrigin(w) : gfx::Point{0, 0};
}

} // namespace

// A window counts as full-screen only when it is not a child, has no frame or caption styles, is
// not WS_EX_NOACTIVATE and its rectangle equals the host screen exactly.
bool CoversScreen(const Window& w)
{
    constexpr DWORD kFrames = WS_CAPTION | WS_BORDER | WS_DLGFRAME | WS_THICKFRAME;
    return !w.is_child() && !(w.style & kFrames) && !(w.ex_style & WS_EX_NOACTIVATE) && w.rect == Host().screen();
}

// The child's rectangle is relative to the parent's client area, so it is shifted by the client
// offset before the parent is invalidated.
void ExposeInParent(Window* w, const gfx::Rect& old_rect)
{
    Window* p = ParentOf(w);
    if (!p) return;
    InvalidateTree(p, old_rect.translated(p->client.left, p->client.top), true);
}

} // namespace win32::user

using namespace win32::user;

BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int width, int height, UINT flags)
{
    Window* w = Find(hwnd);
    if (!w) {
        S().last_error = ERROR_INVALID_WINDOW_HANDLE;
        return FALSE;
    }
    WINDOWPOS pos{hwnd, insert_after, x, y, width, height, flags};
    // SWP_NOMOVE and SWP_NOSIZE fill in the current values, so WM_WINDOWPOSCHANGING handlers see
    // the real position and size.
    if (flags & SWP_NOMOVE) {
        pos.x = w->rect.left;
        pos.y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        pos.cx = w->rect.width();
        pos.cy = w->rect.height();
    }
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    w = Find(hwnd);
    if (!w) return FALSE;
    // The handler may change the position, size, insert-after window and flags; everything below
    // uses its edited values.
    flags = pos.flags;

    gfx::Rect old = w->rect, old_client = w->client;
    gfx::Rect now = old;
    if (!(flags & SWP_NOMOVE)) now = gfx::Rect::from_size(pos.x, pos.y, old.width(), old.height());
    // Negative sizes are clamped to zero.
    if (!(flags & SWP_NOSIZE)) now = gfx::Rect::from_size(now.left, now.top, std::max(pos.cx, 0), std::max(pos.cy, 0));
    bool moved = now.left != old.left || now.top != old.top;
    bool sized = now.width() != old.width() || now.height() != old.height();
    bool frame = (flags & SWP_FRAMECHANGED) != 0;
    bool restacked = false;
    // Children are restacked among their siblings, top-level windows in the top-level list.
    if (!(flags & SWP_NOZORDER))
        restacked = w->is_child() ? restack_child(w, pos.hwndInsertAfter) : restack_top(w, pos.hwndInsertAfter);
    w->rect = now;
    if (sized || frame) RecalcClient(w);
    if (moved || sized || restacked || frame) GeometryChanged();

    if (!w->is_child()) {
        // Top-level windows tell the host of the new rectangle and recheck full-screen whenever
        // they move or size, then resize their surface on a size change.
        if (moved || sized) {
            Host().move_window(w->host_id, now);
            Host().set_full_screen(w->host_id, CoversScreen(*w));
        }
        if (sized) {
            resize_surface(w);
            invalidate_after_resize(w, old, old_client);
        } else if (frame) {
            InvalidateWhole(w);
        }
    } else if ((moved || sized || restacked || frame) && w->visible_flag() && !(flags & SWP_NOREDRAW)) {
        ExposeInParent(w, old);
        InvalidateTree(w, {0, 0, now.width(), now.height()}, true);
    }

    // Showing and hiding happen after the geometry change, so both act on the new rectangle.
    if (flags & SWP_SHOWWINDOW) show(hwnd, false);
    if (flags & SWP_HIDEWINDOW) hide(hwnd);
    w = Find(hwnd);
    if (!w) return TRUE;
    // Activation follows unless SWP_NOACTIVATE; MoveWindow always passes that flag.
    if (!(flags & SWP_NOACTIVATE) && !w->is_child() && CanActivate(w)) Activate(hwnd, WA_ACTIVE);

    w = Find(hwnd);
    if (!w) return TRUE;
    pos.x = w->rect.left;
    pos.y = w->rect.top;
    pos.cx = w->rect.width();
    pos.cy = w->rect.height();
    // The final WINDOWPOS reports the actual rectangle, adding SWP_NOMOVE and SWP_NOSIZE where
    // nothing changed, so DefWindowProcA only sends WM_MOVE or WM_SIZE for real changes or
    // SWP_FRAMECHANGED.
    pos.flags = flags | (moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE);
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL ShowWindow(HWND hwnd, int command)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    BOOL was_visible = w->visible_flag();
    switch (command) {
    case SW_HIDE: hide(hwnd); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        // A child cannot be minimised and is just shown.
        if (w->is_child())
            show(hwnd, false);
        else
            minimize(hwnd);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
    // SW_SHOWMAXIMIZED is handled as a normal show or restore.
    case SW_SHOWMAXIMIZED:
        if (w->minimized) {
            restore(hwnd, true);
        } else {
            show(hwnd, true);
        }
        break;
    case SW_SHOWNOACTIVATE:
        if (w->minimized)
            restore(hwnd, false);
        else
            show(hwnd, false);
        break;
    case SW_SHOWNA: show(hwnd, false); break;
    case SW_SHOW:
    default: show(hwnd, true); break;
    }
    // Returns the visible flag from before the command.
    return was_visible;
}

BOOL IsWindowVisible(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && VisibleChain(w);
}

BOOL IsIconic(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && w->minimized;
}

BOOL IsZoomed(HWND) { return FALSE; }

BOOL GetClientRect(HWND hwnd, LPRECT rect)
{
    if (!rect) return FALSE;
    // For the desktop handle the client area is the host screen's size.
    if (hwnd == DesktopHandle()) {
        gfx::Rect s = Host().screen();
        *rect = RECT{0, 0, s.width(), s.height()};
        return TRUE;
    }
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    *rect = RECT{0, 0, w->client.width(), w->client.height()};
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect)
{
    if (!rect) return FALSE;
    if (hwnd == DesktopHandle()) {
        *rect = ToRECT(Host().screen());
        return TRUE;
    }
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    gfx::Point o = ScreenWindowOrigin(w);
    *rect = ToRECT(gfx::Rect::from_size(o.x, o.y, w->rect.width(), w->rect.height()));
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT pt)
{
    Window* w = Find(hwnd);
    if (!w || !pt) return FALSE;
    gfx::Point o = ScreenClientOrigin(w);
    pt->x += o.x;
    pt->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT pt)
{
    Window* w = Find(hwnd);
    if (!w || !pt) return FALSE;
    gfx::Point o = ScreenClientOrigin(w);
    pt->x -= o.x;
    pt->y -= o.y;
    return TRUE;
}

// The desktop is passed as a null handle, which gives the (0,0) origin.
int MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT count)
{
    gfx::Point a = screen_client_origin(from == DesktopHandle() ? nullptr : from);
    gfx::Point b = screen_client_origin(to == DesktopHandle() ? nullptr : to);
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; pts && i < count; ++i) {
        pts[i].x += dx;
        pts[i].y += dy;
    }
    // The offset is packed into the result, dx low and dy high: from a client origin at (100,50)
    // to one at (10,20), every point moves by (90,30).
    return MAKELONG(short(dx), short(dy));
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style)
{
    if (!rect) return FALSE;
    // The rectangle grows outward by the frame insets for these styles and the menu flag.
    gfx::Rect in = FrameInsets(style, ex_style, menu);
    rect->left -= in.left;
    rect->top -= in.top;
    rect->right += in.right;
    rect->bottom += in.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

HMENU GetMenu(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && !w->is_child() ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu)
{
    Window* w = Find(hwnd);
    if (!w || w->is_child()) return FALSE;
    w->menu = menu;
    // The new menu changes the frame layout, so the frame-changed path recomputes the client area
    // and repaints.
    return SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL DrawMenuBar(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || w->is_child()) return FALSE;
    gfx::Rect client = LayoutFrame(*w, w->rect.width(), w->rect.height()).client;
    // Only a change in client layout needs the full frame-changed path; otherwise marking the
    // frame for repainting is enough.
    if (client != w->client)
        return SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                            SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    w->frame_dirty = true;
    return TRUE;
}
