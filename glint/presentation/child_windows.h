#pragma once
// The main window's children: the board window, the four panels and the score list,
// and the font of the panels and the list.
#include <windows.h>

extern HWND hwndBoard;
extern HWND hwndScore;
extern HWND hwndLevel;
extern HWND hwndMode;
extern HWND hwndNext;
extern HWND hwndScoreList;

// 12-pixel semibold sans serif; deleted by QuitGame.
extern HFONT panelFont;

// The main window's WM_CREATE: makes the children, with position and size 0.
void CreateChildWindows(HWND hwnd);
