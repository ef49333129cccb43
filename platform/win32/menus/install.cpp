// Menus in the window system: class menus loaded and window menus destroyed with their
// windows, the bar's height, drawing, mouse and keyboard entry points, and the rule that
// an accelerator whose item is greyed does nothing.
#include "win32/menus/menu_loop.h"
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
    user::MenuBarHooks hooks;
    hooks.load = [](HINSTANCE instance, LPCSTR name) { return LoadMenuA(instance, name); };
    hooks.destroy = [](HMENU menu) { DestroyMenu(menu); };
    hooks.height = bar_height;
    hooks.draw = draw_bar;
    hooks.click = click;
    hooks.key = key;
    hooks.accelerator_allowed = accelerator_allowed;
    hooks.tracking = [] { return ActiveTracker() != nullptr; };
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
