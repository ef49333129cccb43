#pragma once
// Device contexts: the drawing state, and what they draw on. A memory context draws on
// its selected bitmap; a window or paint context on the DrawTarget the window system gave it.
#include "win32/gdi/object.h"
#include "win32/gdi/target.h"

#include "gfx/grid.h"
#include "gfx/region.h"

namespace win32::gdi {

struct DC : Object {
    DC() : Object(Kind::DC) {}
    std::shared_ptr<DrawTarget> target; // window and paint contexts
    bool memory = false;
    int scale = 1; // of the device it is compatible with: what CreateCompatibleBitmap makes

    Brush* brush = nullptr;
    Pen* pen = nullptr;
    Font* font = nullptr;
    Bitmap* bitmap = nullptr; // memory contexts only

    COLORREF text_color = RGB(0, 0, 0);
    COLORREF bk_color = RGB(255, 255, 255);
    int bk_mode = OPAQUE;
    UINT text_align = TA_LEFT | TA_TOP;
    gfx::Point position; // MoveToEx / LineTo
};

// Where a drawing call lands, resolved afresh for every call. Programs draw in logical
// pixels; on a surface of `scale` pixels per logical pixel each one is a scale x scale square.
struct Canvas {
    gfx::Surface* surface = nullptr;
    gfx::Point origin; // the context's (0, 0) in the surface
    gfx::Region clip;  // surface coordinates, inside the surface
    int scale = 1;
    explicit operator bool() const { return surface != nullptr && !clip.empty(); }
    gfx::Grid grid() const { return {origin, scale}; }
    gfx::Rect to_surface(const gfx::Rect& r) const { return grid().device(r); }
    gfx::Point to_surface(gfx::Point p) const { return grid().device(p); }
};

DC* LookupDC(HDC hdc);
Canvas CanvasOf(DC& dc);

inline gfx::Rect ToRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

} // namespace win32::gdi
