#include "win32/menus/tracker.h"

#include "win32/user/hooks.h"

#include <algorithm>
#include <cctype>

namespace win32::menus {

namespace {

struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr;
    int hot = -1;
    PopupLayout layout;
    RECT screen{};
};

enum class Where { Outside, Bar, Popup };

struct Hit {
    Where where = Where::Outside;
    int level = -1; // Where::Popup
    int item = -1;
};

class Tracker {
public:
    Tracker(HWND owner, HMENU bar) : owner_(owner), bar_(bar) {}

    // Runs the menu loop; the chosen command or 0.
    UINT Run();

    void OpenBarItem(int index, bool select_first);
    void HighlightBar(int index);
    bool OpenPopupAt(HMENU menu, POINT at, UINT flags);
    // Closes everything now (a dialog is about to show): pop-ups and the mouse capture.
    void Cancel()
    {
        CloseAll();
        done_ = true;
        if (GetCapture() == owner_) ReleaseCapture();
    }
    void Changed();
    void Paint(HWND popup, HDC dc);
    BarState BarLookOf(HWND owner, HMENU bar) const;
    void SetButtonDown(bool down) { button_down_ = down; }
    OpenState State() const
    {
        OpenState out{owner_, bar_hot_, {}};
        for (const Level& lv : levels_) out.levels.push_back({lv.menu, lv.window, lv.hot});
        return out;
    }

private:
    bool StillValid() const;
    void Key(const MSG& m);
    void Mouse(const MSG& m);
    Hit HitAt(POINT screen) const;
    RECT BarItemOnScreen(int index) const;
    void OpenSubmenu(int level, int item, bool select_first);
    void CloseFrom(int level);
    void CloseAll();
    void SetHot(int level, int item);
    void Choose(const Item& item);
    void MoveInLevel(int direction);
    void MoveOnBar(int direction, bool open);
    void Mnemonic(char c);
    void RedrawBar();
    Menu* BarMenu() const { return FindMenu(bar_); }

    HWND owner_;
    HMENU bar_;
    int bar_hot_ = -1;
    std::vector<Level> levels_;
    bool done_ = false;
    UINT chosen_ = 0;
    bool button_down_ = false;
    bool menu_key_down_ = false; // Alt or F10 went down inside the loop: its release closes
    bool open_wanted_ = false;   // the bar item was opened (a greyed one shows no pop-up)
    bool owner_was_active_ = false;
};

Tracker* g_tracker = nullptr;

bool is_key(UINT m) { return m >= WM_KEYFIRST && m <= WM_KEYLAST; }
bool is_mouse(UINT m)
{
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCRBUTTONUP);
}
bool is_button_down(UINT m)
{
    return m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDOWN || m == WM_NCLBUTTONDOWN ||
           m == WM_NCLBUTTONDBLCLK || m == WM_NCRBUTTONDOWN;
}
bool is_button_up(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_NCLBUTTONUP || m == WM_NCRBUTTONUP; }

int first_selectable(const Menu& m, int from, int direction)
{
    int n = int(m.items.size());
    for (int step = 0; step < n; ++step) {
        int i = ((from + direction * (step + 1)) % n + n) % n;
        if (!m.items[std::size_t(i)].separator()) return i;
    }
    return -1;
}

LRESULT CALLBACK popup_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (g_tracker) g_tracker->Paint(hwnd, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

POINT clamp_to_screen(POINT p, int w, int h, const RECT& avoid_above)
{
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    if (p.x + w > sw) p.x = std::max(0, sw - w);
    if (p.y + h > sh) p.y = std::max(0, avoid_above.top - h);
    if (p.x < 0) p.x = 0;
    if (p.y < 0) p.y = 0;
    return p;
}

// The bar of `owner` on the screen, and its item at a point (-1: none or a separator).
RECT bar_on_screen(HWND owner, int* width = nullptr)
{
    RECT bar{}, window{};
    if (!user::MenuBarRect(owner, &bar) || !GetWindowRect(owner, &window)) return {};
    if (width) *width = bar.right - bar.left;
    return Offset(bar, window.left, window.top);
}

int bar_item_at(HWND owner, HMENU bar, POINT p)
{
    Menu* m = FindMenu(bar);
    int width = 0;
    RECT r = bar_on_screen(owner, &width);
    if (!m || !Contains(r, p)) return -1;
    BarLayout layout = LayoutBar(*m, width);
    int item = ItemAt(layout.items, POINT{p.x - r.left, p.y - r.top});
    return item >= 0 && !m->items[std::size_t(item)].separator() ? item : -1;
}

// ---- Tracker ------------------------------------------------------------------------------

bool Tracker::StillValid() const
{
    if (done_ || !IsWindow(owner_) || !IsWindowEnabled(owner_) || GetCapture() != owner_) return false;
    if (owner_was_active_ && GetActiveWindow() != owner_) return false;
    if (bar_ && !BarMenu()) return false;
    return bar_hot_ >= 0 || !levels_.empty();
}

UINT Tracker::Run()
{
    Tracker* outer = g_tracker;
    g_tracker = this;
    owner_was_active_ = GetActiveWindow() == owner_;
    SetCapture(owner_);
    RedrawBar();
    MSG m;
    while (StillValid()) {
        BOOL got = GetMessageA(&m, nullptr, 0, 0);
        if (got == -1) break;
        if (got == 0) {
            PostQuitMessage(int(m.wParam)); // the message loop outside ends too
            break;
        }
        if (is_key(m.message)) Key(m);
        else if (is_mouse(m.message)) Mouse(m);
        else DispatchMessageA(&m);
    }
    CloseAll();
    bar_hot_ = -1;
    if (GetCapture() == owner_) ReleaseCapture();
    if (IsWindow(owner_)) {
        RedrawBar();
        SendMessageA(owner_, WM_EXITMENULOOP, bar_ ? FALSE : TRUE, 0);
    }
    g_tracker = outer;
    return chosen_;
}

void Tracker::RedrawBar()
{
    if (bar_ && IsWindow(owner_)) user::PaintFrameNow(owner_);
}

BarState Tracker::BarLookOf(HWND owner, HMENU bar) const
{
    if (owner != owner_ || bar != bar_ || bar_hot_ < 0) return {};
    return {bar_hot_, levels_.empty() && !open_wanted_ ? BarLook::Raised : BarLook::Sunken};
}

RECT Tracker::BarItemOnScreen(int index) const
{
    Menu* m = BarMenu();
    int width = 0;
    RECT bar = bar_on_screen(owner_, &width);
    if (!m || index < 0 || std::size_t(index) >= m->items.size()) return {};
    BarLayout layout = LayoutBar(*m, width);
    return Offset(layout.items[std::size_t(index)], bar.left, bar.top);
}

Hit Tracker::HitAt(POINT p) const
{
    for (int l = int(levels_.size()) - 1; l >= 0; --l) {
        const Level& lv = levels_[std::size_t(l)];
        if (!Contains(lv.screen, p)) continue;
        POINT local{p.x - lv.screen.left, p.y - lv.screen.top};
        return {Where::Popup, l, ItemAt(lv.layout.items, local)};
    }
    if (bar_ && Contains(bar_on_screen(owner_), p)) return {Where::Bar, -1, bar_item_at(owner_, bar_, p)};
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
    open_wanted_ = true;
    bar_hot_ = index;
    Menu* m = BarMenu();
    if (m && index >= 0 && std::size_t(index) < m->items.size()) {
        const Item& it = m->items[std::size_t(index)];
        if (it.has_popup() && !it.greyed() && FindMenu(it.popup)) {
            RECT item = BarItemOnScreen(index);
            SendMessageA(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(it.popup), MAKELPARAM(index, FALSE));
            if (OpenPopupAt(it.popup, POINT{item.left, item.bottom}, 0) && select_first) {
                Level& lv = levels_.back();
                if (Menu* pm = FindMenu(lv.menu)) SetHot(0, first_selectable(*pm, -1, 1));
            }
        }
    }
    RedrawBar();
}

bool Tracker::OpenPopupAt(HMENU menu, POINT at, UINT flags)
{
    Menu* m = FindMenu(menu);
    if (!m || !IsWindow(owner_)) return false;
    Level lv;
    lv.menu = menu;
    lv.layout = LayoutPopup(*m);
    int w = lv.layout.width, h = lv.layout.height;
    if (flags & TPM_RIGHTALIGN) at.x -= w;
    else if (flags & TPM_CENTERALIGN) at.x -= w / 2;
    if (flags & TPM_BOTTOMALIGN) at.y -= h;
    else if (flags & TPM_VCENTERALIGN) at.y -= h / 2;
    RECT above{at.x, at.y, at.x, at.y};
    if (bar_hot_ >= 0 && levels_.empty()) above = BarItemOnScreen(bar_hot_);
    at = clamp_to_screen(at, w, h, above);
    lv.screen = RECT{at.x, at.y, at.x + w, at.y + h};
    lv.window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, PopupClass(), "", WS_POPUP,
                                at.x, at.y, w, h, owner_, nullptr, nullptr, nullptr);
    if (!lv.window) return false;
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
    if (!sm || std::size_t(level) >= levels_.size()) return;
    RECT parent_screen = levels_[std::size_t(level)].screen;
    PopupLayout layout = LayoutPopup(*sm);
    POINT at{parent_screen.right - 3, parent_screen.top + r.top - 3};
    if (at.x + layout.width > GetSystemMetrics(SM_CXSCREEN)) at.x = parent_screen.left - layout.width + 3;
    if (at.y + layout.height > GetSystemMetrics(SM_CYSCREEN))
        at.y = GetSystemMetrics(SM_CYSCREEN) - layout.height;
    if (OpenPopupAt(sub, at, 0) && select_first) SetHot(int(levels_.size()) - 1, first_selectable(*sm, -1, 1));
}

void Tracker::CloseFrom(int level)
{
    while (int(levels_.size()) > level) {
        HWND w = levels_.back().window;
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
    int from = lv.hot >= 0 ? lv.hot : (direction > 0 ? -1 : int(m->items.size()));
    SetHot(int(levels_.size()) - 1, first_selectable(*m, from, direction));
}

void Tracker::MoveOnBar(int direction, bool open)
{
    Menu* m = BarMenu();
    if (!m || m->items.empty()) return;
    int next = first_selectable(*m, bar_hot_, direction);
    if (open) OpenBarItem(next, true);
    else HighlightBar(next);
}

void Tracker::Mnemonic(char c)
{
    if (levels_.empty()) {
        Menu* m = BarMenu();
        if (!m) return;
        for (std::size_t i = 0; i < m->items.size(); ++i) {
            if (menus::Mnemonic(m->items[i].text) != c) continue;
            if (m->items[i].has_popup()) OpenBarItem(int(i), true);
            else Choose(m->items[i]);
            return;
        }
        return;
    }
    int level = int(levels_.size()) - 1;
    Level& lv = levels_.back();
    Menu* m = FindMenu(lv.menu);
    if (!m) return;
    std::vector<int> matches;
    for (std::size_t i = 0; i < m->items.size(); ++i)
        if (!m->items[i].separator() && menus::Mnemonic(m->items[i].text) == c) matches.push_back(int(i));
    if (matches.empty()) return;
    if (matches.size() > 1) {
        // Several items share the letter: each press moves to the next of them.
        auto next = std::upper_bound(matches.begin(), matches.end(), lv.hot);
        SetHot(level, next == matches.end() ? matches.front() : *next);
        return;
    }
    int i = matches.front();
    SetHot(level, i);
    const Item& it = m->items[std::size_t(i)];
    if (it.has_popup()) OpenSubmenu(level, i, true);
    else Choose(it);
}

void Tracker::Key(const MSG& m)
{
    int vk = int(m.wParam);
    bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
    bool up = m.message == WM_KEYUP || m.message == WM_SYSKEYUP;
    if (vk == VK_MENU || vk == VK_F10) {
        // Alt or F10 pressed and released inside the menu closes it.
        if (down) menu_key_down_ = true;
        if (up && menu_key_down_) done_ = true;
        return;
    }
    if (!down) return;
    menu_key_down_ = false;
    bool popup_mode = !levels_.empty() || open_wanted_;
    switch (vk) {
    case VK_ESCAPE:
        if (levels_.size() > 1) CloseFrom(int(levels_.size()) - 1);
        else if (popup_mode && bar_) HighlightBar(bar_hot_);
        else done_ = true;
        return;
    case VK_LEFT:
        if (levels_.size() > 1) CloseFrom(int(levels_.size()) - 1);
        else if (bar_) MoveOnBar(-1, popup_mode);
        return;
    case VK_RIGHT:
        if (!levels_.empty()) {
            Level& lv = levels_.back();
            Menu* pm = FindMenu(lv.menu);
            if (pm && lv.hot >= 0 && pm->items[std::size_t(lv.hot)].has_popup()) {
                OpenSubmenu(int(levels_.size()) - 1, lv.hot, true);
                return;
            }
        }
        if (bar_) MoveOnBar(1, popup_mode);
        return;
    case VK_UP:
    case VK_DOWN:
        if (!levels_.empty()) MoveInLevel(vk == VK_DOWN ? 1 : -1);
        else if (!popup_mode) OpenBarItem(bar_hot_, true);
        return;
    case VK_RETURN:
        if (!popup_mode) {
            Menu* bm = BarMenu();
            if (bm && bar_hot_ >= 0 && !bm->items[std::size_t(bar_hot_)].has_popup())
                Choose(bm->items[std::size_t(bar_hot_)]);
            else OpenBarItem(bar_hot_, true);
            return;
        }
        if (!levels_.empty()) {
            Level& lv = levels_.back();
            Menu* pm = FindMenu(lv.menu);
            if (!pm || lv.hot < 0) return;
            const Item& it = pm->items[std::size_t(lv.hot)];
            if (it.has_popup()) OpenSubmenu(int(levels_.size()) - 1, lv.hot, true);
            else Choose(it);
        }
        return;
    default:
        if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) Mnemonic(char(vk >= 'A' ? vk - 'A' + 'a' : vk));
        return;
    }
}

void Tracker::Mouse(const MSG& m)
{
    Hit hit = HitAt(m.pt);
    UINT msg = m.message;
    bool down = is_button_down(msg), up = is_button_up(msg);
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
            if (!down && !up) {
                // Between items: only an item that opens the next pop-up stays highlighted.
                bool deeper_open = std::size_t(hit.level) + 1 < levels_.size();
                if (!deeper_open) SetHot(hit.level, -1);
            }
            return;
        }
        const Item& it = pm->items[std::size_t(hit.item)];
        bool already_open = std::size_t(hit.level) + 1 < levels_.size() && lv.hot == hit.item;
        SetHot(hit.level, hit.item);
        if (it.has_popup()) {
            if (!already_open) OpenSubmenu(hit.level, hit.item, false);
        } else {
            CloseFrom(hit.level + 1);
            if (up && (msg == WM_LBUTTONUP || msg == WM_NCLBUTTONUP)) Choose(it);
        }
        return;
    }
    }
}

void Tracker::Changed()
{
    if (bar_ && !BarMenu()) {
        Cancel();
        return;
    }
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        Level& lv = levels_[l];
        Menu* m = FindMenu(lv.menu);
        if (!m) {
            CloseFrom(int(l));
            break;
        }
        PopupLayout fresh = LayoutPopup(*m);
        if (fresh.width != lv.layout.width || fresh.height != lv.layout.height) {
            lv.screen.right = lv.screen.left + fresh.width;
            lv.screen.bottom = lv.screen.top + fresh.height;
            SetWindowPos(lv.window, nullptr, 0, 0, fresh.width, fresh.height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        lv.layout = std::move(fresh);
        if (lv.hot >= int(m->items.size())) lv.hot = -1;
        InvalidateRect(lv.window, nullptr, FALSE);
    }
    RedrawBar();
}

void Tracker::Paint(HWND popup, HDC dc)
{
    for (const Level& lv : levels_)
        if (lv.window == popup)
            if (Menu* m = FindMenu(lv.menu)) DrawPopup(dc, *m, lv.layout, lv.hot);
}

// Menus are opened only from outside any other menu.
bool can_start(HWND owner) { return !g_tracker && IsWindow(owner) && IsWindowEnabled(owner); }

void start_loop(HWND owner, HMENU bar)
{
    SendMessageA(owner, WM_ENTERMENULOOP, bar ? FALSE : TRUE, 0);
    SendMessageA(owner, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
}

void post_choice(HWND owner, UINT id)
{
    if (id && IsWindow(owner)) PostMessageA(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

} // namespace

LPCSTR PopupClass()
{
    static const char* name = "#32768";
    WNDCLASSEXA wc{};
    if (!GetClassInfoExA(nullptr, name, &wc)) {
        wc.cbSize = sizeof wc;
        wc.style = CS_SAVEBITS;
        wc.lpfnWndProc = popup_proc;
        wc.lpszClassName = name;
        RegisterClassExA(&wc);
    }
    return name;
}

void TrackBarClick(HWND owner, HMENU bar, POINT screen)
{
    if (!can_start(owner) || !FindMenu(bar)) return;
    int item = bar_item_at(owner, bar, screen);
    if (item < 0) return;
    start_loop(owner, bar);
    Tracker t(owner, bar);
    t.SetButtonDown(true);
    t.OpenBarItem(item, false);
    post_choice(owner, t.Run());
}

void TrackBarKey(HWND owner, HMENU bar, WPARAM ch)
{
    Menu* m = FindMenu(bar);
    if (!can_start(owner) || !m || m->items.empty()) return;
    int item = -1;
    if (ch) {
        char c = (ch < 128) ? char(std::tolower(int(ch))) : 0;
        for (std::size_t i = 0; i < m->items.size() && c; ++i)
            if (Mnemonic(m->items[i].text) == c) {
                item = int(i);
                break;
            }
        if (item < 0) {
            MessageBeep(0);
            return;
        }
    } else {
        item = first_selectable(*m, -1, 1);
        if (item < 0) return;
    }
    start_loop(owner, bar);
    Tracker t(owner, bar);
    if (ch && !m->items[std::size_t(item)].has_popup()) {
        post_choice(owner, m->items[std::size_t(item)].greyed() ? 0 : m->items[std::size_t(item)].id);
        SendMessageA(owner, WM_EXITMENULOOP, FALSE, 0);
        return;
    }
    if (ch) t.OpenBarItem(item, true);
    else t.HighlightBar(item);
    post_choice(owner, t.Run());
}

UINT TrackPopup(HMENU menu, HWND owner, POINT at, UINT flags)
{
    if (!can_start(owner) || !FindMenu(menu)) return 0;
    start_loop(owner, nullptr);
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    Tracker t(owner, nullptr);
    if (!t.OpenPopupAt(menu, at, flags)) return 0;
    t.SetButtonDown(GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0);
    UINT id = t.Run();
    if (!(flags & TPM_RETURNCMD)) post_choice(owner, id);
    return id;
}

void CancelTracking()
{
    if (g_tracker) g_tracker->Cancel();
}

BarState CurrentBarState(HWND owner, HMENU bar) { return g_tracker ? g_tracker->BarLookOf(owner, bar) : BarState{}; }

bool ItemRectOnScreen(HWND owner, HMENU menu, UINT position, RECT* out)
{
    Menu* m = FindMenu(menu);
    if (!m || !out || position >= m->items.size()) return false;
    if (menu == GetMenu(owner)) {
        int width = 0;
        RECT bar = bar_on_screen(owner, &width);
        if (bar.right <= bar.left) return false;
        *out = Offset(LayoutBar(*m, width).items[position], bar.left, bar.top);
        return true;
    }
    if (g_tracker)
        for (const OpenLevel& lv : g_tracker->State().levels)
            if (lv.menu == menu) {
                RECT w{};
                GetWindowRect(lv.window, &w);
                *out = Offset(LayoutPopup(*m).items[position], w.left, w.top);
                return true;
            }
    return false;
}

OpenState CurrentlyOpen() { return g_tracker ? g_tracker->State() : OpenState{}; }

void MenuChanged()
{
    if (g_tracker) g_tracker->Changed();
}

} // namespace win32::menus
