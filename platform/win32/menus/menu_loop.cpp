// The menu loop: pop-ups opened and closed, the bar redrawn, every other message dispatched.
#include "win32/menus/menu_loop.h"

#include "win32/user/hooks.h"

#include <algorithm>

namespace win32::menus {

namespace {

bool is_key(UINT m) { return m >= WM_KEYFIRST && m <= WM_KEYLAST; }
bool is_mouse(UINT m)
{
    // Non-client mouse messages count too, since the bar lies in the owner's non-client area.
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCRBUTTONUP);
}

// A pop-up overflowing the right edge moves left. One overflowing the bottom moves above
// avoid_above, the bar item or the anchor point. Both are finally clamped to 0. With a screen
// height of 768, a pop-up 200 tall at y 700 and a bar item top of 680, y becomes 480.
POINT clamp_to_screen(POINT p, int w, int h, const RECT& avoid_above)
{
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    if (p.x + w > sw) p.x = std::max(0, sw - w);
    if (p.y + h > sh) p.y = std::max(0, avoid_above.top - h);
    if (p.x < 0) p.x = 0;
    if (p.y < 0) p.y = 0;
    return p;
}

} // namespace

// Searches circularly from the item after from in direction and returns the first non-separator,
// or -1 when the menu is empty or all separators. The double modulo keeps negatives in range: from
// 0, direction -1, n 5 gives (-1 % 5 + 5) % 5 = 4.
int FirstSelectable(const Menu& m, int from, int direction)
{
    int n = int(m.items.size());
    for (int step = 0; step < n; ++step) {
        int i = ((from + direction * (step + 1)) % n + n) % n;
        if (!m.items[std::size_t(i)].separator()) return i;
    }
    return -1;
}

// The bar rectangle is taken relative to the window rectangle, so adding the window's corner gives
// screen coordinates. On failure the result is an empty rectangle and *width is left untouched.
RECT BarOnScreen(HWND owner, int* width)
{
    RECT bar{}, window{};
    if (!user::MenuBarRect(owner, &bar) || !GetWindowRect(owner, &window)) return {};
    if (width) *width = bar.right - bar.left;
    return Offset(bar, window.left, window.top);
}

int BarItemAt(HWND owner, HMENU bar, POINT p)
{
    Menu* m = FindMenu(bar);
    int width = 0;
    RECT r = BarOnScreen(owner, &width);
    if (!m || !Contains(r, p)) return -1;
    // The layout is rebuilt from the current width so hits match what DrawBar painted. Separators
    // give -1.
    BarLayout layout = LayoutBar(*m, width);
    int item = ItemAt(layout.items, POINT{p.x - r.left, p.y - r.top});
    return item >= 0 && !m->items[std::size_t(item)].separator() ? item : -1;
}

bool Tracker::StillValid() const
{
    // The loop continues only while it is not done and the owner still exists, is enabled, visible
    // and not minimised, holds capture, and stays active if it was active at the start. The bar
    // menu must also be alive and something highlighted or open.
    if (done_ || !IsWindow(owner_) || !IsWindowEnabled(owner_) || GetCapture() != owner_) return false;
    if (!IsWindowVisible(owner_) || IsIconic(owner_)) return false;
    if (owner_was_active_ && GetActiveWindow() != owner_) return false;
    if (bar_ && !BarMenu()) return false;
    return bar_hot_ >= 0 || !levels_.empty();
}

UINT Tracker::Run()
{
    // Trackers can nest: the previous active tracker is saved here and restored on exit.
    Tracker* outer = ActiveTracker();
    ActiveTracker() = this;
    owner_was_active_ = GetActiveWindow() == owner_;
    SetCapture(owner_);
    RedrawBar();
    MSG m;
    while (StillValid()) {
        BOOL got = GetMessageA(&m, nullptr, 0, 0);
        if (got == -1) break;
        // WM_QUIT is posted again with its exit code so the outer message loop ends as well.
        if (got == 0) {
            PostQuitMessage(int(m.wParam)); // the message loop outside ends too
            break;
        }
        // Key and mouse messages go only to the tracker and are never dispatched. Everything else
        // is dispatched so windows keep painting.
        if (is_key(m.message))
            Key(m);
        else if (is_mouse(m.message))
            Mouse(m);
        else
            DispatchMessageA(&m);
    }
    // Pop-ups close first, then bar_hot_ is cleared so the final redraw shows the bar plain.
    // WM_EXITMENULOOP's wParam is TRUE when there is no bar.
    CloseAll();
    bar_hot_ = -1;
    if (GetCapture() == owner_) ReleaseCapture();
    if (IsWindow(owner_)) {
        RedrawBar();
        SendMessageA(owner_, WM_EXITMENULOOP, bar_ ? FALSE : TRUE, 0);
    }
    ActiveTracker() = outer;
    return chosen_;
}

void Tracker::RedrawBar()
{
    if (bar_ && IsWindow(owner_)) user::PaintFrameNow(owner_);
}

BarState Tracker::BarLookOf(HWND owner, HMENU bar) const
{
    if (owner != owner_ || bar != bar_ || bar_hot_ < 0) return {};
    // Raised while an item is only highlighted, sunken once its pop-up is open or wanted.
    return {bar_hot_, levels_.empty() && !open_wanted_ ? BarLook::Raised : BarLook::Sunken};
}

RECT Tracker::BarItemOnScreen(int index) const
{
    Menu* m = BarMenu();
    int width = 0;
    RECT bar = BarOnScreen(owner_, &width);
    if (!m || index < 0 || std::size_t(index) >= m->items.size()) return {};
    BarLayout layout = LayoutBar(*m, width);
    return Offset(layout.items[std::size_t(index)], bar.left, bar.top);
}

Hit Tracker::HitAt(POINT p) const
{
    // Levels are tested from the deepest, so a submenu overlapping its parent wins. The bar is
    // tested only after all levels.
    for (int l = int(levels_.size()) - 1; l >= 0; --l) {
        const Level& lv = levels_[std::size_t(l)];
        if (!Contains(lv.screen, p)) continue;
        POINT local{p.x - lv.screen.left, p.y - lv.screen.top};
        return {Where::Popup, l, ItemAt(lv.layout.items, local)};
    }
    if (bar_ && Contains(BarOnScreen(owner_), p)) return {Where::Bar, -1, BarItemAt(owner_, bar_, p)};
    return {};
}

void Tracker::HighlightBar(int index)
{
    CloseAll();
    open_wanted_ = false;
    bar_hot_ = index;
    RedrawBar();
}

void Tracker::OpenBarItem(int index, bool select_first)
{
    CloseAll();
    // bar_hot_ and open_wanted_ are set even when the item has no pop-up or is greyed, so the bar
    // still shows it pressed.
    open_wanted_ = true;
    bar_hot_ = index;
    Menu* m = BarMenu();
    if (m && index >= 0 && std::size_t(index) < m->items.size()) {
        const Item& it = m->items[std::size_t(index)];
        if (it.has_popup() && !it.greyed() && FindMenu(it.popup)) {
            RECT item = BarItemOnScreen(index);
            // WM_INITMENUPOPUP goes out before the layout, so the owner can change the items
            // first. The pop-up opens at the item's bottom left.
            SendMessageA(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(it.popup), MAKELPARAM(index, FALSE));
            if (OpenPopupAt(it.popup, POINT{item.left, item.bottom}, 0, &item) && select_first) {
                Level& lv = levels_.back();
                if (Menu* pm = FindMenu(lv.menu)) SetHot(0, FirstSelectable(*pm, -1, 1));
            }
        }
    }
    RedrawBar();
}

bool Tracker::OpenPopupAt(HMENU menu, POINT at, UINT flags, const RECT* from, bool beside, POINT offset)
{
    Menu* m = FindMenu(menu);
    if (!m || !IsWindow(owner_)) return false;
    Level lv;
    lv.menu = menu;
    lv.layout = LayoutPopup(*m);
    int w = lv.layout.width, h = lv.layout.height;
    // Alignment flags move the point by the pop-up's size: TPM_RIGHTALIGN at x 500 with width 120
    // gives 380.
    if (flags & TPM_RIGHTALIGN)
        at.x -= w;
    else if (flags & TPM_CENTERALIGN)
        at.x -= w / 2;
    if (flags & TPM_BOTTOMALIGN)
        at.y -= h;
    else if (flags & TPM_VCENTERALIGN)
        at.y -= h / 2;
    RECT above{at.x, at.y, at.x, at.y};
    // A first pop-up opened from the bar flips above its bar item. Any other flips above the point
    // itself.
    if (bar_hot_ >= 0 && levels_.empty()) above = BarItemOnScreen(bar_hot_);
    at = clamp_to_screen(at, w, h, above);
    lv.screen = RECT{at.x, at.y, at.x + w, at.y + h};
    // The window is never activated (WS_EX_NOACTIVATE and SW_SHOWNA), so the owner keeps the
    // activation and capture that StillValid checks.
    lv.window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, PopupClass(), "", WS_POPUP, at.x,
                                at.y, w, h, owner_, nullptr, nullptr, nullptr);
    if (!lv.window) return false;
    if (from) user::SetMenuAnchor(lv.window, *from, beside, offset);
    levels_.push_back(lv);
    ShowWindow(lv.window, SW_SHOWNA);
    return true;
}

void Tracker::OpenSubmenu(int level, int item, bool select_first)
{
    CloseFrom(level + 1);
    Level& parent = levels_[std::size_t(level)];
    Menu* pm = FindMenu(parent.menu);
    if (!pm || item < 0 || std::size_t(item) >= pm->items.size()) return;
    const Item& it = pm->items[std::size_t(item)];
    if (!it.has_popup() || it.greyed()) return;
    HMENU sub = it.popup;
    RECT r = parent.layout.items[std::size_t(item)];
    SendMessageA(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(item, FALSE));
    Menu* sm = FindMenu(sub);
    // The owner's WM_INITMENUPOPUP handling can change the menus, so the level is checked again
    // and the parent's rectangle read afresh.
    if (!sm || std::size_t(level) >= levels_.size()) return;
    RECT parent_screen = levels_[std::size_t(level)].screen;
    PopupLayout layout = LayoutPopup(*sm);
    // The submenu overlaps the parent's right edge by 3 pixels, with its top 3 above the item's.
    // Off the right of the screen, it flips to the parent's left, overlapping by 3.
    POINT at{parent_screen.right - 3, parent_screen.top + r.top - 3};
    const RECT beside = Offset(r, parent_screen.left, parent_screen.top);
    // Computed before any flip, so offset always describes the right-hand placement.
    const POINT offset{at.x - beside.right, at.y - beside.top}; // from the item's top right
    if (at.x + layout.width > GetSystemMetrics(SM_CXSCREEN)) at.x = parent_screen.left - layout.width + 3;
    if (at.y + layout.height > GetSystemMetrics(SM_CYSCREEN)) at.y = GetSystemMetrics(SM_CYSCREEN) - layout.height;
    // A window system that places menus itself is told the place beside the item.
    if (OpenPopupAt(sub, at, 0, &beside, true, offset) && select_first)
        SetHot(int(levels_.size()) - 1, FirstSelectable(*sm, -1, 1));
}

void Tracker::Moved(HWND popup)
{
    // Keeps lv.screen matched to a pop-up moved by the window system, so hit testing follows the
    // window.
    for (Level& lv : levels_)
        if (lv.window == popup) GetWindowRect(popup, &lv.screen);
}

void Tracker::CloseFrom(int level)
{
    while (int(levels_.size()) > level) {
        HWND w = levels_.back().window;
        // Each level is popped before its window is destroyed, so levels_ never lists a window
        // being torn down.
        levels_.pop_back();
        if (IsWindow(w)) DestroyWindow(w);
    }
}

void Tracker::CloseAll()
{
    bool had = !levels_.empty();
    CloseFrom(0);
    if (had) RedrawBar();
}

void Tracker::SetHot(int level, int item)
{
    if (level < 0 || std::size_t(level) >= levels_.size()) return;
    Level& lv = levels_[std::size_t(level)];
    // Unchanged hot is a no-op, so WM_MENUSELECT is sent only on real changes. Its low word is the
    // item index for pop-up items and the id otherwise, and its high word holds the flags.
    if (lv.hot == item) return;
    lv.hot = item;
    InvalidateRect(lv.window, nullptr, FALSE);
    if (item >= 0)
        if (Menu* m = FindMenu(lv.menu); m && std::size_t(item) < m->items.size()) {
            const Item& it = m->items[std::size_t(item)];
            SendMessageA(owner_, WM_MENUSELECT, MAKEWPARAM(it.has_popup() ? UINT(item) : it.id, it.flags & 0xFFFF),
                         reinterpret_cast<LPARAM>(lv.menu));
        }
}

void Tracker::Changed()
{
    // A freed bar menu cancels the whole loop.
    if (bar_ && !BarMenu()) {
        Cancel();
        return;
    }
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        Level& lv = levels_[l];
        Menu* m = FindMenu(lv.menu);
        if (!m) {
            // The first level whose menu is gone is closed along with every deeper one.
            CloseFrom(int(l));
            break;
        }
        PopupLayout fresh = LayoutPopup(*m);
        // Resizing keeps the top-left corner. lv.screen is updated too, so hit testing uses the
        // new size.
        if (fresh.width != lv.layout.width || fresh.height != lv.layout.height) {
            lv.screen.right = lv.screen.left + fresh.width;
            lv.screen.bottom = lv.screen.top + fresh.height;
            SetWindowPos(lv.window, nullptr, 0, 0, fresh.width, fresh.height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        lv.layout = std::move(fresh);
        // A hot index past the new item count is cleared.
        if (lv.hot >= int(m->items.size())) lv.hot = -1;
        InvalidateRect(lv.window, nullptr, FALSE);
    }
    RedrawBar();
}

void Tracker::Paint(HWND popup, HDC dc)
{
    // Paints only the level whose window matches, with that level's stored layout and hot item.
    for (const Level& lv : levels_)
        if (lv.window == popup)
            if (Menu* m = FindMenu(lv.menu)) DrawPopup(dc, *m, lv.layout, lv.hot);
}

} // namespace win32::menus
