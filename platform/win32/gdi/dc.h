#pragma once
// Device contexts: the drawing state, and what they draw on. A memory context draws on
// its selected bitmap; a window or paint context on the DrawTarget the window system gave it.
#include "win32/gdi/object.h"
#include "win32/gdi/target.h"

#include "gfx/region.h"

namespace win32::gdi {

struct DC : Object {
    DC() : Object(Kind::DC) {}
    std::shared_ptr<DrawTarget> target; // window and paint contexts
    bool memory = false;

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

// Where a drawing call lands, resolved afresh for every call.
struct Canvas {
    gfx::Surface* surface = nullptr;
    gfx::Point origin; // the context's (0, 0) in the surface
    gfx::Region clip;  // surface coordinates, inside the surface
    explicit operator bool() const { return surface != nullptr && !clip.empty(); }
    gfx::Rect to_surface(const gfx::Rect& r) const { return r.translated(origin.x, origin.y); }
    gfx::Point to_surface(gfx::Point p) const { return {p.x + origin.x, p.y + origin.y}; }
};

DC* LookupDC(HDC hdc);
Canvas CanvasOf(DC& dc);

inline gfx::Rect ToRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

} // namespace win32::gdi
