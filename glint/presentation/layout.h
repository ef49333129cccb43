#pragma once
// Sizing the blocks so that the whole window fits the screen's work area, and placing
// the main window and its children.
#include "stores/game_settings.h"

#include <windows.h>

class GameState;
class WindowView;

struct ChildPlace {
    int x, y, width, height;
};

struct WindowLayout {
    int cellSize;
    int boardWidth, boardHeight; // bw, bh: the well in pixels
    int clientHeight;            // h
    RECT mainWindow;             // left, top, right, bottom in screen coordinates
    ChildPlace board, score, level, mode, next, list;
};

// The arithmetic: fw x fh is the main window's frame, W x H the work area.
WindowLayout ComputeLayout(int frameWidth, int frameHeight, int workWidth, int workHeight, int width, int height);

// Configures the game object with the settings and the cell size that fits them,
// then centres and sizes the main window and places every child.
void LayoutWindows(GameState& g, const WindowView& view, const GameSettingsRecord& settings);
