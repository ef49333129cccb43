#pragma once
// How the parts above plug into the window system: the menu module loads, destroys,
// draws and runs window menus, the controls make their classes on first use.
// win32::InstallLayer (win32api/layer.h) sets them all. Hooks are wiring, not state:
// resetting the window system for a test keeps them.
#include <windows.h>

#include <functional>
#include <string_view>

namespace win32::user {

struct MenuBarHooks {
    // The menu of a window made of a class with a menu name (none when not set).
    std::function<HMENU(HINSTANCE instance, LPCSTR name)> load;
    // A top-level window's menu, destroyed with the window.
    std::function<void(HMENU menu)> destroy;
    // Height of the bar of a window whose frame leaves `width` pixels for it
    // (SM_CYMENU when not set).
    std::function<int(HWND hwnd, HMENU menu, int width)> height;
    // Draws the bar: `dc` draws on the whole window, `bar` is the bar in window coordinates.
    // Without it the bar is an empty strip in the menu colour.
    std::function<void(HWND hwnd, HMENU menu, HDC dc, const RECT& bar)> draw;
    // A left click in the bar (screen coordinates); returns when the menu closes.
    std::function<void(HWND hwnd, HMENU menu, POINT screen)> click;
    // SC_KEYMENU: `ch` is 0 for Alt or F10 pressed alone, else the character typed with Alt.
    std::function<void(HWND hwnd, HMENU menu, WPARAM ch)> key;
    // An accelerator's command: false drops the key (its menu item is greyed).
    std::function<bool(HWND hwnd, WORD command)> accelerator_allowed;
    // Whether a menu is being tracked now (its loop takes the keys).
    std::function<bool()> tracking;
};
void SetMenuBarHooks(MenuBarHooks hooks);
const MenuBarHooks& MenuBar();
// Where the menu bar of a top-level window lies, in window coordinates (false: it has none).
bool MenuBarRect(HWND hwnd, RECT* bar);
// Draws the non-client area (the menu bar with it) now, not at the next idle moment:
// for highlighting a bar item while a menu is being tracked.
void PaintFrameNow(HWND hwnd);

// Where a menu window drops from, before it is shown (see host::MenuAnchor): `from` on the
// screen; `beside` for a submenu, opening from the top right of its item.
void SetMenuAnchor(HWND menu, const RECT& from, bool beside, POINT offset);

// Called with the name of a class that CreateWindowExA or GetClassInfoExA cannot find;
// returns true when it has registered it (the standard controls register theirs so).
void AddClassResolver(std::function<bool(std::string_view class_name)> resolver);
bool ResolveClass(std::string_view class_name);

// Shows on the host whatever windows have drawn since. The message loop does it before
// it waits; anything that holds the thread (playing a sound) does it first too.
void PresentAll();

} // namespace win32::user
