#pragma once
// Painting: update regions, what each window may draw on, and the order in which
// windows are asked to paint. Every window draws into its top-level window's surface.
//
// Clipping rules: a window's drawing is limited to its part of every ancestor's client
// area; its visible children are cut out of it, and so are the visible siblings above it
// in z-order (at its own level and at every ancestor's). A WS_EX_TRANSPARENT window cuts
// nothing out of its parent or of the siblings below it; those paint first and it paints
// over them (group boxes drawing a frame around other controls).
#include "win32/user/window.h"

namespace win32::user {

// Tells GDI that its screen (GetDeviceCaps) is the host's.
void InstallScreenQuery();

// What `w` may touch, in surface coordinates: its client area or its whole window.
gfx::Region VisibleRegion(const Window* w, bool client_only);

// Adds `r` (client coordinates) to the window's update region.
void InvalidateClient(Window* w, const gfx::Rect& r, bool erase);
// Invalidates `r` (window coordinates of `w`) in `w`, its frame and every window below it.
void InvalidateTree(Window* w, const gfx::Rect& r, bool erase);
// Everything of one window again: frame, client area, erased.
void InvalidateWhole(Window* w);

bool NeedsPaint(const Window* w);
// Sends WM_NCPAINT to every visible window whose frame needs drawing.
void PaintFrames();
// The first window, in painting order, that is due a WM_PAINT (nullptr: none).
HWND NextWindowToPaint(HWND filter);

} // namespace win32::user
