// What keys and the mouse do in an open menu.
#include "win32/menus/menu_loop.h"

#include <algorithm>

namespace win32::menus {

namespace {

// Client and non-client buttons count alike, so clicks on the bar and in pop-ups go through the
// same path. Double clicks count as presses.
bool is_button_down(UINT m)
{
    return m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDOWN || m == WM_NCLBUTTONDOWN ||
           m == WM_NCLBUTTONDBLCLK || m == WM_NCRBUTTONDOWN;
}
bool is_button_up(UINT m)
{
    return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_NCLBUTTONUP || m == WM_NCRBUTTONUP;
}

} // namespace

// Greyed items, separators and pop-up items are never chosen. Any other item records its id and
// ends the loop.
void Tracker::Choose(const Item& item)
{
    if (item.greyed() || item.separator() || item.has_popup()) return;
    chosen_ = item.id;
    done_ = true;
}

void Tracker::MoveInLevel(int direction)
{
    Level& lv = levels_.back();
    Menu* m = FindMenu(lv.menu);
    if (!m) return;
    // With nothing hot, starting at -1 going down or at the item count going up makes the search
    // begin at the first or last item. For 5 items going up it starts from 5, so item 4 is tried
    // first.
    int from = lv.hot >= 0 ? lv.hot : (direction > 0 ? -1 : int(m->items.size()));
    SetHot(int(levels_.size()) - 1, FirstSelectable(*m, from, direction));
}

void Tracker::MoveOnBar(int direction, bool open)
{
    Menu* m = BarMenu();
    if (!m || m->items.empty()) return;
    // Wraps around the bar. open decides whether the neighbour's pop-up opens with its first item
    // selected, or the bar item is only highlighted.
    int next = FirstSelectable(*m, bar_hot_, direction);
    if (open)
        OpenBarItem(next, true);
    else
        HighlightBar(next);
}

void Tracker::Mnemonic(char c)
{
    // With no pop-up open, the first bar item whose mnemonic matches either opens its pop-up or is
    // chosen.
    if (levels_.empty()) {
        Menu* m = BarMenu();
        if (!m) return;
        for (std::size_t i = 0; i < m->items.size(); ++i) {
            if (menus::Mnemonic(m->items[i].text) != c) continue;
            if (m->items[i].has_popup())
                OpenBarItem(int(i), true);
            else
                Choose(m->items[i]);
            return;
        }
        return;
    }
    int level = int(levels_.size()) - 1;
    Level& lv = levels_.back();
    Menu* m = FindMenu(lv.menu);
    if (!m) return;
    std::vector<int> matches;
    // Separators are skipped and matches come out in ascending order. With matches 1, 4 and 6, hot
    // 4 moves to 6, hot 6 wraps to 1, and nothing hot (-1) gives 1.
    for (std::size_t i = 0; i < m->items.size(); ++i)
        if (!m->items[i].separator() && menus::Mnemonic(m->items[i].text) == c) matches.push_back(int(i));
    if (matches.empty()) return;
    if (matches.size() > 1) {
        // Several items share the letter: each press moves to the next of them.
        auto next = std::upper_bound(matches.begin(), matches.end(), lv.hot);
        SetHot(level, next == matches.end() ? matches.front() : *next);
        return;
    }
    // A single match is selected and acted on at once.
    int i = matches.front();
    SetHot(level, i);
    const Item& it = m->items[std::size_t(i)];
    if (it.has_popup())
        OpenSubmenu(level, i, true);
    else
        Choose(it);
}

void Tracker::Key(const MSG& m)
{
    int vk = int(m.wParam);
    bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
    bool up = m.message == WM_KEYUP || m.message == WM_SYSKEYUP;
    // menu_key_down_ is set by Alt or F10 going down and cleared by any other key press. The
    // release closes the menu only if nothing else was pressed in between.
    if (vk == VK_MENU || vk == VK_F10) {
        // Alt or F10 pressed and released inside the menu closes it.
        if (down) menu_key_down_ = true;
        if (up && menu_key_down_) done_ = true;
        return;
    }
    if (!down) return;
    menu_key_down_ = false;
    // True while a pop-up is open, or while a bar item is open-wanted even though no pop-up
    // showed.
    bool popup_mode = !levels_.empty() || open_wanted_;
    switch (vk) {
    case VK_ESCAPE:
        // Escape closes one submenu level. From the first pop-up it falls back to a highlighted
        // bar item, and otherwise it ends the loop.
        if (levels_.size() > 1)
            CloseFrom(int(levels_.size()) - 1);
        else if (popup_mode && bar_)
            HighlightBar(bar_hot_);
        else
            done_ = true;
        return;
    case VK_LEFT:
        if (levels_.size() > 1)
            CloseFrom(int(levels_.size()) - 1);
        else if (bar_)
            MoveOnBar(-1, popup_mode);
        return;
    case VK_RIGHT:
        if (!levels_.empty()) {
            Level& lv = levels_.back();
            Menu* pm = FindMenu(lv.menu);
            // Right opens the hot item's submenu when it has one, and otherwise moves along the
            // bar.
            if (pm && lv.hot >= 0 && pm->items[std::size_t(lv.hot)].has_popup()) {
                OpenSubmenu(int(levels_.size()) - 1, lv.hot, true);
                return;
            }
        }
        if (bar_) MoveOnBar(1, popup_mode);
        return;
    case VK_UP:
    case VK_DOWN:
        if (!levels_.empty())
            MoveInLevel(vk == VK_DOWN ? 1 : -1);
        else if (!popup_mode)
            OpenBarItem(bar_hot_, true);
        return;
    case VK_RETURN:
        if (!popup_mode) {
            Menu* bm = BarMenu();
            if (bm && bar_hot_ >= 0 && !bm->items[std::size_t(bar_hot_)].has_popup())
                Choose(bm->items[std::size_t(bar_hot_)]);
            else
                OpenBarItem(bar_hot_, true);
            return;
        }
        if (!levels_.empty()) {
            Level& lv = levels_.back();
            Menu* pm = FindMenu(lv.menu);
            if (!pm || lv.hot < 0) return;
            const Item& it = pm->items[std::size_t(lv.hot)];
            if (it.has_popup())
                OpenSubmenu(int(levels_.size()) - 1, lv.hot, true);
            else
                Choose(it);
        }
        return;
    default:
        // Letter virtual-key codes equal uppercase ASCII, so 'O' becomes 'o' before matching.
        // Digits pass through unchanged.
        if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) Mnemonic(char(vk >= 'A' ? vk - 'A' + 'a' : vk));
        return;
    }
}

void Tracker::Mouse(const MSG& m)
{
    Hit hit = HitAt(m.pt);
    UINT msg = m.message;
    bool down = is_button_down(msg), up = is_button_up(msg);
    // button_down_ tells a drag along the bar from plain hovering.
    if (down) button_down_ = true;
    if (up) button_down_ = false;

    switch (hit.where) {
    case Where::Outside:
        if (down) done_ = true; // a click elsewhere closes the menu and goes nowhere
        return;
    case Where::Bar:
        if (hit.item < 0) {
            if (down) done_ = true;
            return;
        }
        if (down) {
            if (hit.item == bar_hot_ && !levels_.empty()) {
                done_ = true; // a second click on the open item closes the menu
                return;
            }
            OpenBarItem(hit.item, false);
        } else if (up) {
            // Releasing on the same bar item chooses it when it has no pop-up, which completes a
            // press-drag-release on the bar.
            Menu* bm = BarMenu();
            if (bm && hit.item == bar_hot_ && !bm->items[std::size_t(hit.item)].has_popup())
                Choose(bm->items[std::size_t(hit.item)]);
        } else if (hit.item != bar_hot_ && (!levels_.empty() || button_down_)) {
            OpenBarItem(hit.item, false); // sliding along the bar switches pop-ups
        }
        return;
    case Where::Popup: {
        Level& lv = levels_[std::size_t(hit.level)];
        Menu* pm = FindMenu(lv.menu);
        if (!pm) return;
        if (hit.item < 0 || pm->items[std::size_t(hit.item)].separator()) {
            // Only moves are handled here. Hot is cleared unless a deeper level is open, so the
            // item that opened it stays lit.
            if (!down && !up) {
                // Between items: only an item that opens the next pop-up stays highlighted.
                bool deeper_open = std::size_t(hit.level) + 1 < levels_.size();
                if (!deeper_open) SetHot(hit.level, -1);
            }
            return;
        }
        const Item& it = pm->items[std::size_t(hit.item)];
        // already_open prevents reopening the submenu, and sending WM_INITMENUPOPUP again, while
        // the pointer moves within its item.
        bool already_open = std::size_t(hit.level) + 1 < levels_.size() && lv.hot == hit.item;
        SetHot(hit.level, hit.item);
        if (it.has_popup()) {
            if (!already_open) OpenSubmenu(hit.level, hit.item, false);
        } else {
            CloseFrom(hit.level + 1);
            // Only a left-button release chooses. A right release only highlights.
            if (up && (msg == WM_LBUTTONUP || msg == WM_NCLBUTTONUP)) Choose(it);
        }
        return;
    }
    }
}

} // namespace win32::menus
