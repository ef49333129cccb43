#pragma once
// An open menu: the bar item highlighted, the chain of open pop-up menus, and the
// message loop that runs while they are open. Keyboard and mouse input go to the menu;
// every other message is dispatched as usual (timers keep ticking). The loop ends
// with a choice (WM_COMMAND posted to the window), Escape, a click outside, or when
// the window loses activation, its capture or its life.
#include "win32/menus/look.h"

namespace win32::menus {

// Opens the bar's menu from a click at `screen` on the bar of `owner`.
void TrackBarClick(HWND owner, HMENU bar, POINT screen);
// Opens the bar's menu from the keyboard: `ch` 0 highlights the first bar item
// (Alt or F10 alone), a character opens the pop-up with that mnemonic.
void TrackBarKey(HWND owner, HMENU bar, WPARAM ch);
// A pop-up menu at `at`: the chosen id, or 0.
UINT TrackPopup(HMENU menu, HWND owner, POINT at, UINT flags);
// Closes the open menu at once, without a choice.
void CancelTracking();

// How the bar of `owner` shows now.
struct BarState {
    int hot = -1;
    BarLook look = BarLook::Plain;
};
BarState CurrentBarState(HWND owner, HMENU bar);

// What is open now: the window, its highlighted bar item and the pop-ups, outermost first.
struct OpenLevel {
    HMENU menu = nullptr;
    HWND window = nullptr;
    int hot = -1;
};
struct OpenState {
    HWND owner = nullptr;
    int bar_hot = -1;
    std::vector<OpenLevel> levels;
};
OpenState CurrentlyOpen();

// Item `position` of the bar of `owner` or of an open pop-up menu, on the screen.
bool ItemRectOnScreen(HWND owner, HMENU menu, UINT position, RECT* out);

// Open pop-ups show changes made to their menus while they are open.
void MenuChanged();

// The pop-up menu windows' class.
LPCSTR PopupClass();

} // namespace win32::menus
