#pragma once
// The two private window messages of the game, both sent synchronously.

// View to main window: the landing left the well full. wParam 0, lParam 0.
inline constexpr unsigned WM_GAMEOVER = 1025; // WM_USER + 1
// View to board window: restart the fall timer; wParam is the interval in ms.
inline constexpr unsigned WM_SETSPEED = 1026; // WM_USER + 2
