// Where menus start: clicks on the bar, the menu keys, pop-up menus at a point; the
// pop-up windows' class; and what the rest of the module asks of the open menu.
#include "win32/menus/menu_loop.h"

#include <cctype>

namespace win32::menus {

namespace {

// The one open menu, or null when none is open; can_start refuses every entry point here while it
// is set, so a second menu loop never starts on top of the first.
Tracker* g_tracker = nullptr;

// Window procedure of the pop-up class: painting, moves and closes are handed to the open Tracker,
// and are dropped when no menu is open.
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
    // Claiming the background as erased leaves all drawing to Paint, so nothing is cleared before
    // it draws.
    case WM_ERASEBKGND: return 1;
    // A click on a pop-up never activates it, so the owner stays active and the loop is not ended
    // by a loss of activation.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_MOVE: // placed by the window system
        if (g_tracker) g_tracker->Moved(hwnd);
        return 0;
    case WM_CLOSE: // the window system closed the menu
        if (g_tracker) g_tracker->Cancel();
        return 0;
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

// Refuses while a menu is open, and for an owner that is destroyed or disabled.
bool can_start(HWND owner) { return !g_tracker && IsWindow(owner) && IsWindowEnabled(owner); }

// The menu-loop flag is TRUE for a pop-up (no bar) and FALSE for the bar; WM_INITMENU carries the
// bar's handle, which is null for a pop-up.
void start_loop(HWND owner, HMENU bar)
{
    SendMessageA(owner, WM_ENTERMENULOOP, bar ? FALSE : TRUE, 0);
    SendMessageA(owner, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
}

// Id 0 stands for no choice (Escape, cancel or a greyed item), and nothing is posted then.
void post_choice(HWND owner, UINT id)
{
    if (id && IsWindow(owner)) PostMessageA(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

} // namespace

Tracker*& ActiveTracker() { return g_tracker; }

// The class is registered on the first call only; later calls find it through GetClassInfoExA and
// return the same name.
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
    // A click on the bar's empty part, or on a bar that is not a known menu, returns before any
    // loop message reaches the owner.
    if (!can_start(owner) || !FindMenu(bar)) return;
    int item = BarItemAt(owner, bar, screen);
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
        // Characters of 128 and above become 0, match no item and beep; 'F' and 'f' find the same
        // item.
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
        // With no character, the first selectable item is highlighted; a bar that has none opens
        // nothing.
        item = FirstSelectable(*m, -1, 1);
        if (item < 0) return;
    }
    start_loop(owner, bar);
    Tracker t(owner, bar);
    // A mnemonic on an item without a pop-up chooses it at once, and the loop never runs; a greyed
    // item posts nothing, and WM_EXITMENULOOP answers the WM_ENTERMENULOOP that start_loop sent.
    if (ch && !m->items[std::size_t(item)].has_popup()) {
        post_choice(owner, m->items[std::size_t(item)].greyed() ? 0 : m->items[std::size_t(item)].id);
        SendMessageA(owner, WM_EXITMENULOOP, FALSE, 0);
        return;
    }
    if (ch)
        t.OpenBarItem(item, true);
    else
        t.HighlightBar(item);
    post_choice(owner, t.Run());
}

UINT TrackPopup(HMENU menu, HWND owner, POINT at, UINT flags)
{
    if (!can_start(owner) || !FindMenu(menu)) return 0;
    start_loop(owner, nullptr);
    // Sent before the pop-up is opened, so changes the owner makes to the menu here are shown.
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    Tracker t(owner, nullptr);
    if (!t.OpenPopupAt(menu, at, flags)) return 0;
    // Whether either button is held at the moment of opening, which is the case for a menu opened
    // from a press.
    t.SetButtonDown(GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0);
    UINT id = t.Run();
    // With TPM_RETURNCMD the id is only returned; otherwise it is also posted as WM_COMMAND.
    if (!(flags & TPM_RETURNCMD)) post_choice(owner, id);
    return id;
}

void CancelTracking()
{
    if (g_tracker) g_tracker->Cancel();
}

// With no menu open the bar shows the defaults: Plain, with no hot item.
BarState CurrentBarState(HWND owner, HMENU bar) { return g_tracker ? g_tracker->BarLookOf(owner, bar) : BarState{}; }

// Bar items are laid out afresh from the bar's place on the screen; a pop-up item is found only
// while that pop-up is open, relative to its window's top-left corner. A closed pop-up, an empty
// bar or an out-of-range position gives false.
bool ItemRectOnScreen(HWND owner, HMENU menu, UINT position, RECT* out)
{
    Menu* m = FindMenu(menu);
    if (!m || !out || position >= m->items.size()) return false;
    if (menu == GetMenu(owner)) {
        int width = 0;
        RECT bar = BarOnScreen(owner, &width);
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

// A copy of what is open, or an empty state with no owner and no levels.
OpenState CurrentlyOpen() { return g_tracker ? g_tracker->State() : OpenState{}; }

void MenuChanged()
{
    if (g_tracker) g_tracker->Changed();
}

} // namespace win32::menus
