#pragma once
// The board window (class "Game"): shows the well, owns the fall timer and turns
// ticks and the player's keys (the arrows, Enter and Space unless chosen otherwise)
// into moves of the falling column, repeating a held key itself when the player chose
// a repeat of the game's own.
#include "presentation/child_windows.h"

#include <windows.h>

LRESULT CALLBACK BoardWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
