#pragma once
// What the main window paints itself: the etched line under the menu bar and
// the four panels.
#include <windows.h>

// The main window's WM_PAINT handling.
void PaintMainWindow(HWND hwnd);
