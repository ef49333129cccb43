#pragma once
// The non-client area that the layer draws itself: borders in the classic 3-D look,
// the caption bar with its title and buttons, the menu bar strip, and the scroll bar
// strips of WS_HSCROLL / WS_VSCROLL windows.
#include "win32/user/window.h"

namespace win32::user {

// Where the parts of a window lie, in window coordinates; empty rectangles are absent parts.
struct FrameLayout {
    gfx::Rect client;
    gfx::Rect caption; // the bar itself; one separating line follows below it
    gfx::Rect menu_bar;
    gfx::Rect close_box, max_box, min_box;
    gfx::Rect icon;
    gfx::Rect vscroll, hscroll;
};

bool HasCaption(DWORD style);
FrameLayout LayoutFrame(const Window& w, int width, int height);
// Left, top, right and bottom widths of the frame for a style, with a one-line menu bar.
gfx::Rect FrameInsets(DWORD style, DWORD ex_style, bool menu);

// Hit test of a point in window coordinates, without asking the window procedure.
int HitTestFrame(const Window& w, gfx::Point p);
bool IsCaptionPoint(host::WindowId id, gfx::Point window_point);

// The default WM_NCPAINT: draws the whole non-client area of the window.
void PaintFrame(HWND hwnd);

} // namespace win32::user
