#pragma once
// What the main window paints itself: the etched line under the menu bar and
// the four panels.
#include <windows.h>

class GameState;

// The main window's WM_PAINT handling; g is the game object, when there is one.
void PaintMainWindow(HWND hwnd, GameState* g);
