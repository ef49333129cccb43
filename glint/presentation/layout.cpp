/*
 * Finds one cell size that lets the whole window fit the work area and derives every rectangle
 * from it. ComputeLayout is arithmetic only. LayoutWindows measures the frame and the work area,
 * hands the cell size to the game object through Configure, and then moves the main window and
 * each child.
 */
#include "presentation/layout.h"

#include "engine/game_state.h"
#include "presentation/window_view.h"

#include <algorithm>

namespace {

constexpr int kLeftMargin = 5;
constexpr int kTopMargin = 10;
constexpr int kBottomMargin = 10;
constexpr int kRightSpace = 180;       // panels and list, starting 10 pixels right of the board
constexpr double kWorkAreaShare = 1.0; // of the work area the window may use
constexpr int kMinClientHeight = 388;  // panels and list must fit
constexpr int kMinCellSize = 1;        // a tiny work area still gives drawable blocks

void Place(HWND window, const ChildPlace& place)
{
    MoveWindow(window, place.x, place.y, place.width, place.height, TRUE);
}

} // namespace

WindowLayout ComputeLayout(int fw, int fh, int W, int H, int width, int height)
{
    WindowLayout l{};
    const int aw = int(W * kWorkAreaShare - fw - kRightSpace - kLeftMargin);
    const int ah = int(H * kWorkAreaShare - fh - kTopMargin - kBottomMargin);
    // The smaller of the two whole-cell fits, at least 1. Example: an 800x600 work area, an 8x46
    // frame and a 20x30 well give aw 607 and ah 534, hence fits of 30 and 17, so cells of 17
    // pixels and a 340x510 board.
    l.cellSize = std::max(std::min(aw / width, ah / height), kMinCellSize);
    const int bw = width * l.cellSize;
    const int bh = height * l.cellSize;
    const int h = std::max(bh + kTopMargin + kBottomMargin, kMinClientHeight);
    l.boardWidth = bw;
    l.boardHeight = bh;
    l.clientHeight = h;

    const int ww = fw + bw + kLeftMargin + kRightSpace;
    const int wh = fh + h;
    // Continuing the example: the window is 533x576, so it sits at (133, 12).
    const int x = (W - ww) / 2;
    const int y = (H - wh) / 2;
    l.mainWindow = RECT{x, y, x + ww, y + wh};

    l.board = {kLeftMargin, kTopMargin, bw + 2, bh + 2}; // the static edge takes a pixel each side
    l.score = {bw + 15, 10, 100, 50};
    l.level = {bw + 15, 60, 100, 50};
    l.mode = {bw + 15, 110, 100, 50};
    l.next = {bw + 120, 10, 60, 150};
    // The list runs down to 8 pixels above the client bottom; with h = 530 it is 352 high.
    l.list = {bw + 15, 170, 165, std::max(bh - 158, h - 178)};
    return l;
}

void LayoutWindows(GameState& g, const WindowView& v, const GameSettingsRecord& s)
{
    RECT window, client;
    GetWindowRect(v.hwndMain, &window);
    GetClientRect(v.hwndMain, &client);
    // The frame is the outer size minus the client size: borders, caption and menu bar.
    const int fw = (window.right - window.left) - (client.right - client.left);
    const int fh = (window.bottom - window.top) - (client.bottom - client.top);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);

    const WindowLayout l = ComputeLayout(fw, fh, work.right - work.left, work.bottom - work.top, s.width, s.height);
    g.Configure(s.width, s.height, s.colorCount, s.criticalMass, s.columnLength, l.cellSize, s.sound, s.showNext);

    MoveWindow(v.hwndMain, l.mainWindow.left, l.mainWindow.top, l.mainWindow.right - l.mainWindow.left,
               l.mainWindow.bottom - l.mainWindow.top, TRUE);
    Place(v.hwndBoard, l.board);
    Place(v.hwndScore, l.score);
    Place(v.hwndLevel, l.level);
    Place(v.hwndMode, l.mode);
    Place(v.hwndNext, l.next);
    Place(v.hwndScoreList, l.list);
}
