// The menu bar in the window system: its height, drawing, mouse and keyboard entry
// points, and the rule that an accelerator whose item is greyed does nothing.
#include "win32/menus/tracker.h"

#include "win32/user/hooks.h"

namespace win32::menus {

namespace {

int bar_height(HWND, HMENU menu, int width)
{
    Menu* m = FindMenu(menu);
    return m ? LayoutBar(*m, width).height : GetSystemMetrics(SM_CYMENU);
}

void draw_bar(HWND hwnd, HMENU menu, HDC dc, const RECT& bar)
{
    if (Menu* m = FindMenu(menu)) {
        BarState state = CurrentBarState(hwnd, menu);
        DrawBar(dc, *m, bar, state.hot, state.look);
    } else {
        FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
    }
}

void click(HWND hwnd, HMENU menu, POINT screen) { TrackBarClick(hwnd, menu, screen); }

void key(HWND hwnd, HMENU menu, WPARAM ch) { TrackBarKey(hwnd, menu, ch); }

// An accelerator for a greyed or disabled item of the window's menu is dropped.
bool accelerator_allowed(HWND hwnd, WORD command)
{
    ItemRef ref = Locate(GetMenu(hwnd), command, MF_BYCOMMAND);
    return !ref || !ref.get()->greyed();
}

} // namespace

void InstallMenuBar()
{
    // Hooks somebody else installed (the window system's own tests) stay; once they are
    // cleared, ours come back with the next menu.
    const user::MenuBarHooks& now = user::MenuBar();
    if (now.height || now.draw || now.click || now.key || now.accelerator_allowed) return;
    user::MenuBarHooks hooks;
    hooks.height = bar_height;
    hooks.draw = draw_bar;
    hooks.click = click;
    hooks.key = key;
    hooks.accelerator_allowed = accelerator_allowed;
    user::SetMenuBarHooks(std::move(hooks));
}

} // namespace win32::menus

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    UINT id = win32::menus::TrackPopup(menu, owner, POINT{x, y}, flags);
    return (flags & TPM_RETURNCMD) ? BOOL(id) : TRUE;
}

BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, LPRECT rect)
{
    return win32::menus::ItemRectOnScreen(hwnd, menu, position, rect);
}

BOOL EndMenu(void)
{
    win32::menus::CancelTracking();
    return TRUE;
}
