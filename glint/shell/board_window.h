#pragma once
// The board window (class "Game"): shows the well, owns the fall timer and turns
// ticks and the arrow, Enter and Space keys into moves of the falling column.
#include <windows.h>

inline constexpr UINT_PTR GAME_TIMER_ID = 0;

// 1 while a game is in play and not paused; ticks and keys act only then.
extern int gameRunning;

LRESULT CALLBACK BoardWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
