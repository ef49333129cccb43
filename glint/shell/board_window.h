#pragma once
// The board window (class "Game"): shows the well, owns the fall timer and turns
// ticks and the arrow, Enter and Space keys into moves of the falling column.
#include "presentation/child_windows.h"

#include <windows.h>

LRESULT CALLBACK BoardWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
