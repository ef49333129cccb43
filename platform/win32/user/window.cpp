/*
 * Resolves handles through the shared window map on every step, and walks parent links by handle,
 * so a walk ends at a destroyed window instead of following a stale pointer. Ancestor, visibility
 * and enabled checks climb the chain up to the first top-level window. Coordinate helpers add
 * client origins up that same chain. Tree lists are built depth-first in paint order, and a
 * generation counter is bumped by geometry changes so that readers can tell when a change
 * happened.
 */
#include "win32/user/window.h"

#include "win32/user/state.h"

namespace win32::user {

Window* Find(HWND hwnd)
{
    // A null handle never matches. The map owns the windows; callers get a raw pointer.
    if (!hwnd) return nullptr;
    auto& windows = S().windows;
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : it->second.get();
}

Window* ParentOf(const Window* w) { return w ? Find(w->parent) : nullptr; }

Window* TopLevelOf(Window* w)
{
    // Stops at the first non-child, or at a child whose parent is gone, which is then returned.
    while (w && w->is_child()) {
        Window* p = ParentOf(w);
        if (!p) break;
        w = p;
    }
    return w;
}

bool VisibleChain(const Window* w)
{
    for (; w; w = ParentOf(w)) {
        if (!w->visible_flag()) return false;
        if (!w->is_child()) return true;
    }
    // A chain that ends at an orphaned child fails; only reaching a qualifying top-level window
    // succeeds.
    return false;
}

bool EnabledChain(const Window* w)
{
    for (; w; w = ParentOf(w)) {
        if (w->style & WS_DISABLED) return false;
        if (!w->is_child()) return true;
    }
    return false;
}

bool InTree(const Window* w, HWND ancestor)
{
    for (; w; w = ParentOf(w))
        if (w->handle == ancestor) return true;
    return false;
}

gfx::Point WindowOrigin(const Window* w)
{
    // Offsets add up the chain: a child at (5, 5) in a parent whose client area starts at (10, 20)
    // gets (15, 25). A top-level window's surface starts at its frame, so its origin is (0, 0).
    if (!w || !w->is_child()) return {0, 0};
    const Window* p = ParentOf(w);
    if (!p) return {w->rect.left, w->rect.top};
    gfx::Point o = ClientOrigin(p);
    return {o.x + w->rect.left, o.y + w->rect.top};
}

gfx::Point ClientOrigin(const Window* w)
{
    gfx::Point o = WindowOrigin(w);
    return {o.x + w->client.left, o.y + w->client.top};
}

gfx::Rect WindowRectInSurface(const Window* w)
{
    gfx::Point o = WindowOrigin(w);
    return gfx::Rect::from_size(o.x, o.y, w->rect.width(), w->rect.height());
}

gfx::Rect ClientRectInSurface(const Window* w)
{
    gfx::Point o = ClientOrigin(w);
    return gfx::Rect::from_size(o.x, o.y, w->client.width(), w->client.height());
}

gfx::Point ScreenWindowOrigin(const Window* w)
{
    const Window* top = TopLevelOf(const_cast<Window*>(w));
    gfx::Point o = WindowOrigin(w);
    // Adds the top-level window's screen position to its surface-relative origin.
    return {top->rect.left + o.x, top->rect.top + o.y};
}

gfx::Point ScreenClientOrigin(const Window* w)
{
    gfx::Point o = ScreenWindowOrigin(w);
    return {o.x + w->client.left, o.y + w->client.top};
}

namespace {
void collect(const Window* w, std::vector<HWND>& out)
{
    // Walking children in reverse puts the bottom sibling first, so later entries paint over
    // earlier ones.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        out.push_back(*it);
        if (const Window* c = Find(*it)) collect(c, out);
    }
}
} // namespace

std::vector<HWND> Descendants(const Window* w)
{
    std::vector<HWND> out;
    if (w) collect(w, out);
    return out;
}

std::vector<HWND> AllWindowsInPaintOrder()
{
    std::vector<HWND> out;
    const auto& tops = S().toplevels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        out.push_back(*it);
        if (const Window* w = Find(*it)) collect(w, out);
    }
    return out;
}

void GeometryChanged() { ++S().generation; }
std::uint64_t GeometryGeneration() { return S().generation; }

} // namespace win32::user
