#pragma once
// The main window's children: the board window, the four panels and the score list,
// and the font of the panels and the list.
#include <windows.h>

// The board window's fall timer.
inline constexpr UINT_PTR GAME_TIMER_ID = 0;

struct ChildWindows {
    HWND hwndBoard = nullptr;
    HWND hwndScore = nullptr;
    HWND hwndLevel = nullptr;
    HWND hwndMode = nullptr;
    HWND hwndNext = nullptr;
    HWND hwndScoreList = nullptr;
    HFONT panelFont = nullptr; // 12-pixel semibold sans serif; deleted by QuitGame
};

// The main window's WM_CREATE: makes the children, with position and size 0.
ChildWindows CreateChildWindows(HWND hwnd);
