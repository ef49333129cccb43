/*
 * Keeps an update region and a dirty-frame mark on each window and turns them into WM_NCPAINT and
 * WM_PAINT. It also makes drawing contexts that draw on the window's top-level surface.
 * Invalidation only records areas; painting happens when FetchMessage asks NextWindowToPaint, or
 * at once through UpdateWindow, RedrawWindow and BeginPaint. BeginPaint takes and clears the
 * update region and hands out a context clipped to it and to the window's visible region. A
 * context rebuilds its clip whenever the geometry generation changes, and PresentAll passes
 * damaged top-level surfaces to the host.
 */
#include "win32/user/paint.h"

#include "win32/gdi/screen.h"
#include "win32/gdi/target.h"
#include "win32/user/hooks.h"
#include "win32/user/nonclient.h"
#include "win32/user/state.h"

#include <algorithm>

namespace win32::user {

namespace {

void subtract_window(gfx::Region& r, const Window* w)
{
    // Only shown, opaque windows hide what lies under them; transparent ones are drawn over, so
    // their area stays in the region.
    if (w && w->visible_flag() && !w->transparent()) r.subtract(WindowRectInSurface(w));
}

// A window whose client area fills its whole rectangle has no frame, and WM_NCPAINT is not sent to
// it.
bool has_frame(const Window* w) { return w->client != gfx::Rect{0, 0, w->rect.width(), w->rect.height()}; }

// Draws on a window, resolving its place afresh whenever the window tree has changed:
// a context may be held for the window's whole life while it moves and resizes.
class WindowTarget final : public DrawTarget {
public:
    WindowTarget(HWND hwnd, bool client_only) : hwnd_(hwnd), client_only_(client_only) {}

    // Limits the target to part of the client area (client coordinates): a paint context.
    void limit_to(gfx::Region part)
    {
        limited_ = true;
        part_ = std::move(part);
    }

    gfx::Surface* surface() override
    {
        Window* w = Find(hwnd_);
        // Every window of a tree draws into its top-level window's surface; a destroyed window
        // gives no surface.
        return w ? &TopLevelOf(w)->surface : nullptr;
    }

    gfx::Point origin() override
    {
        Window* w = Find(hwnd_);
        if (!w) return {};
        // The result is in surface pixels: the logical offset times the scale, so a client origin
        // of (10,30) at scale 2 gives (20,60).
        const gfx::Point o = client_only_ ? ClientOrigin(w) : WindowOrigin(w);
        const int s = TopLevelOf(w)->scale;
        return {o.x * s, o.y * s};
    }

    int scale() override
    {
        Window* w = Find(hwnd_);
        return w ? TopLevelOf(w)->scale : 1;
    }

    // In surface pixels; worked out in logical ones.
    gfx::Region clip() override
    {
        Window* w = Find(hwnd_);
        if (!w) return {};
        // The clip is cached and rebuilt only when the geometry generation differs from the last
        // one seen.
        if (generation_ != GeometryGeneration()) {
            generation_ = GeometryGeneration();
            visible_ = VisibleRegion(w, client_only_);
            // The paint part is in client coordinates. It is moved by ClientOrigin into the
            // visible region's logical space, intersected rectangle by rectangle, and only then
            // scaled to surface pixels.
            if (limited_) {
                gfx::Point o = ClientOrigin(w);
                gfx::Region part = part_;
                part.translate(o.x, o.y);
                gfx::Region both;
                for (const gfx::Rect& a : visible_.rects())
                    for (const gfx::Rect& b : part.rects()) both.add(a.intersected(b));
                visible_ = std::move(both);
            }
            visible_ = visible_.scaled(TopLevelOf(w)->scale);
        }
        return visible_;
    }

    HWND__* window() override { return hwnd_; }

private:
    HWND hwnd_;
    bool client_only_;
    bool limited_ = false;
    gfx::Region part_;
    std::uint64_t generation_ = 0;
    gfx::Region visible_;
};

// The screen context: nothing to draw on, but colour questions still get answers.
class NoTarget final : public DrawTarget {
public:
    gfx::Surface* surface() override { return nullptr; }
    gfx::Point origin() override { return {}; }
    gfx::Region clip() override { return {}; }
};

// GetDeviceCaps's screen is the host's.
ScreenFacts host_screen()
{
    // Without a host the facts are default-constructed, and the scale is kept at 1 or more.
    if (!host::installed()) return {};
    host::Host& h = Host();
    return {h.dpi(), h.screen().width(), h.screen().height(), std::max(1, h.scale())};
}

void paint_now(HWND hwnd)
{
    Window* w = Find(hwnd);
    // A hidden window, or one whose top-level window is minimised, is not painted and keeps its
    // update region.
    if (!w || !VisibleChain(w) || TopLevelOf(w)->minimized) return;
    if (w->frame_dirty) {
        w->frame_dirty = false;
        if (has_frame(w)) SendMessageA(hwnd, WM_NCPAINT, 1, 0);
        // The procedure may destroy the window during WM_NCPAINT, so it is looked up again.
        w = Find(hwnd);
    }
    if (w && NeedsPaint(w)) SendMessageA(hwnd, WM_PAINT, 0, 0);
}

} // namespace

void InstallScreenQuery() { SetScreenQuery(&host_screen); }

// Logical surface coordinates: the window's rectangle clipped by each ancestor's client area and
// by the top-level bounds.
gfx::Region VisibleRegion(const Window* w, bool client_only)
{
    if (!w || !VisibleChain(w)) return {};
    const Window* top = TopLevelOf(const_cast<Window*>(w));
    gfx::Rect area = client_only ? ClientRectInSurface(w) : WindowRectInSurface(w);
    for (const Window* c = w; c->is_child();) {
        const Window* p = ParentOf(c);
        if (!p) break;
        area = area.intersected(ClientRectInSurface(p));
        c = p;
    }
    area = area.intersected({0, 0, top->rect.width(), top->rect.height()});
    gfx::Region r(area);
    if (r.empty()) return r;
    for (const Window* c = w; c->is_child();) {
        const Window* p = ParentOf(c);
        if (!p) break;
        // Siblings before c in each parent's list are cut out, so earlier entries count as lying
        // above later ones, at every level up the tree.
        for (HWND s : p->children) {
            if (s == c->handle) break;
            subtract_window(r, Find(s));
        }
        c = p;
    }
    // The window's own opaque, shown children are cut out as well; they paint their own area.
    for (HWND child : w->children) subtract_window(r, Find(child));
    return r;
}

void InvalidateClient(Window* w, const gfx::Rect& r, bool erase)
{
    // Client coordinates, clipped to the client size. The erase mark stays set until BeginPaint,
    // validation or RDW_NOERASE clears it.
    gfx::Rect part = r.intersected({0, 0, w->client.width(), w->client.height()});
    if (part.empty()) return;
    w->update.add(part);
    w->erase = w->erase || erase;
}

// r is in window coordinates. Any part outside the client area marks the frame dirty, and the rest
// goes to the client region. Each child gets the same area moved into its own window coordinates;
// for example, a client at (4,22) and a child at (10,10) turn (0,0,100,100) into (-14,-32,86,68),
// clipped by the child.
void InvalidateTree(Window* w, const gfx::Rect& r, bool erase)
{
    gfx::Rect part = r.intersected({0, 0, w->rect.width(), w->rect.height()});
    if (part.empty()) return;
    if (part.intersected(w->client) != part) w->frame_dirty = true;
    InvalidateClient(w, part.translated(-w->client.left, -w->client.top), erase);
    for (HWND h : w->children) {
        Window* c = Find(h);
        if (!c) continue;
        gfx::Rect in_child = part.translated(-w->client.left - c->rect.left, -w->client.top - c->rect.top);
        InvalidateTree(c, in_child, erase);
    }
}

void InvalidateWhole(Window* w)
{
    w->frame_dirty = true;
    InvalidateClient(w, {0, 0, w->client.width(), w->client.height()}, true);
}

bool NeedsPaint(const Window* w)
{
    return !w->update.empty() && VisibleChain(w) && !TopLevelOf(const_cast<Window*>(w))->minimized;
}

void PaintFrames()
{
    // Dirty frames are painted before any WM_PAINT is made. Each mark is cleared before sending,
    // so a re-entrant call does not repeat it.
    for (HWND h : AllWindowsInPaintOrder()) {
        Window* w = Find(h);
        if (!w || !w->frame_dirty || !VisibleChain(w) || TopLevelOf(w)->minimized) continue;
        w->frame_dirty = false;
        if (has_frame(w)) SendMessageA(h, WM_NCPAINT, 1, 0);
    }
}

HWND NextWindowToPaint(HWND filter)
{
    // A filter limits the search to that one window; otherwise the first window in paint order
    // that needs paint is chosen.
    if (filter) {
        Window* w = Find(filter);
        return w && NeedsPaint(w) ? filter : nullptr;
    }
    for (HWND h : AllWindowsInPaintOrder()) {
        Window* w = Find(h);
        if (w && NeedsPaint(w)) return h;
    }
    return nullptr;
}

// From the bottom window up: a Wayland compositor maps a window at its first frame and
// stacks it above those mapped before, so a backdrop shown with its form stays below it.
void PresentAll()
{
    if (!host::installed()) return;
    // The list is walked in reverse, bottom window first, and only surfaces with damage are
    // presented.
    const std::vector<HWND> bottom_up(S().toplevels.rbegin(), S().toplevels.rend());
    for (HWND h : bottom_up) {
        Window* w = Find(h);
        if (!w || !w->visible_flag() || w->minimized || w->surface.damaged().empty()) continue;
        Host().present(w->host_id, w->surface);
    }
}

} // namespace win32::user

using namespace win32::user;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    // A null handle invalidates every top-level tree in full, frames and children included. A
    // given window gets only its client area, without its children.
    if (!hwnd) {
        for (HWND h : S().toplevels)
            if (Window* w = Find(h)) InvalidateTree(w, {0, 0, w->rect.width(), w->rect.height()}, erase);
        return TRUE;
    }
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    gfx::Rect r = rect ? FromRECT(*rect) : gfx::Rect{0, 0, w->client.width(), w->client.height()};
    InvalidateClient(w, r, erase);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    if (rect) {
        // rect is in client coordinates, and the erase mark is dropped only once nothing remains.
        w->update.subtract(FromRECT(*rect));
    } else {
        w->update.clear();
    }
    if (w->update.empty()) w->erase = false;
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    // The bounds of the whole region are reported; the erase argument is not consulted.
    if (rect) *rect = ToRECT(w->update.bounds());
    return !w->update.empty();
}

BOOL UpdateWindow(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    // The window comes first, then each window Descendants returns, in that order.
    std::vector<HWND> order{hwnd};
    std::vector<HWND> below = Descendants(w);
    order.insert(order.end(), below.begin(), below.end());
    for (HWND h : order) paint_now(h);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, void*, UINT flags)
{
    std::vector<HWND> targets;
    if (hwnd) {
        if (!Find(hwnd)) return FALSE;
        targets.push_back(hwnd);
    } else {
        targets = S().toplevels;
    }
    for (HWND h : targets) {
        Window* w = Find(h);
        if (!w) continue;
        // rect is in client coordinates; for tree invalidation it is moved into window coordinates
        // by the client offset. With no handle, every top-level window is handled as if
        // RDW_ALLCHILDREN were set.
        gfx::Rect client_rect = rect ? FromRECT(*rect) : gfx::Rect{0, 0, w->client.width(), w->client.height()};
        bool children = (flags & RDW_ALLCHILDREN) || !hwnd;
        if (flags & RDW_INVALIDATE) {
            bool erase = (flags & RDW_ERASE) != 0;
            if (children)
                InvalidateTree(w, client_rect.translated(w->client.left, w->client.top), erase);
            else
                InvalidateClient(w, client_rect, erase);
            if (flags & RDW_FRAME) w->frame_dirty = true;
        }
        if (flags & RDW_VALIDATE) {
            // Validation subtracts from this window's own update region only.
            w->update.subtract(client_rect);
            if (flags & RDW_NOFRAME) w->frame_dirty = false;
        }
        if (flags & RDW_NOERASE) w->erase = false;
        if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
            if (children)
                UpdateWindow(h);
            else
                paint_now(h);
        }
    }
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps)
{
    Window* w = Find(hwnd);
    if (!w || !ps) return nullptr;
    // The frame is brought up to date before the client paint, and the window is looked up again
    // because WM_NCPAINT may destroy it.
    if (w->frame_dirty) {
        w->frame_dirty = false;
        if (has_frame(w)) SendMessageA(hwnd, WM_NCPAINT, 1, 0);
        w = Find(hwnd);
        if (!w) return nullptr;
    }
    gfx::Region region = w->update;
    region.intersect({0, 0, w->client.width(), w->client.height()});
    bool erase = w->erase;
    // Clearing here stops NextWindowToPaint from reporting the window again; rcPaint is the
    // region's bounding box.
    w->update.clear();
    w->erase = false;

    // Transparent children are not cut out of this paint: they draw over it again.
    gfx::Rect bounds = region.bounds();
    for (HWND h : w->children) {
        Window* c = Find(h);
        if (!c || !c->transparent() || !c->visible_flag()) continue;
        // bounds and the child's rect are both in the parent's client coordinates; the overlap is
        // moved into the child's window coordinates.
        gfx::Rect overlap = bounds.intersected(c->rect);
        if (!overlap.empty()) InvalidateTree(c, overlap.translated(-c->rect.left, -c->rect.top), true);
    }

    auto target = std::make_shared<WindowTarget>(hwnd, true);
    // The context's clip is the update region intersected with the visible client region, so
    // drawing outside the invalid part has no effect.
    target->limit_to(region);
    HDC dc = win32::CreateDCOnTarget(target);
    *ps = PAINTSTRUCT{};
    ps->hdc = dc;
    ps->rcPaint = ToRECT(bounds);
    // fErase becomes TRUE when WM_ERASEBKGND returns 0, meaning the background was not erased and
    // the painter must erase it.
    if (erase) ps->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps)
{
    // Only the context is released; the region was already cleared in BeginPaint.
    if (ps && ps->hdc) win32::DestroyTargetDC(ps->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd)
{
    // A null handle or the desktop gets a context with no surface: drawing goes nowhere, but
    // device queries still answer.
    if (!hwnd || hwnd == DesktopHandle()) return win32::CreateDCOnTarget(std::make_shared<NoTarget>());
    if (!Find(hwnd)) return nullptr;
    return win32::CreateDCOnTarget(std::make_shared<WindowTarget>(hwnd, true));
}

HDC GetWindowDC(HWND hwnd)
{
    if (!hwnd || hwnd == DesktopHandle()) return win32::CreateDCOnTarget(std::make_shared<NoTarget>());
    if (!Find(hwnd)) return nullptr;
    // The origin is the window's top-left corner, and the clip covers the frame as well as the
    // client area.
    return win32::CreateDCOnTarget(std::make_shared<WindowTarget>(hwnd, false));
}

int ReleaseDC(HWND, HDC hdc)
{
    // A handle that is not a target context gives 0 and is left alone.
    if (!hdc || !win32::TargetOfDC(hdc)) return 0;
    win32::DestroyTargetDC(hdc);
    return 1;
}

HWND WindowFromDC(HDC hdc)
{
    auto target = win32::TargetOfDC(hdc);
    return target ? target->window() : nullptr;
}
