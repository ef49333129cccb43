// Filling rectangles and single pixels.
#include "win32/gdi/brush.h"

#include "gfx/paint.h"

#include <algorithm>

using namespace win32::gdi;

namespace {

// Orders a start point and a signed size into a rectangle, so a negative width or height extends
// left or up: (10, 10, -4, 3) gives left 6, top 10, right 10, bottom 13.
gfx::Rect normalized(int x, int y, int w, int h)
{
    return {std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)};
}

} // namespace

// Left and top edges are filled, right and bottom are not.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    DC* dc = LookupDC(hdc);
    Brush* b = ResolveBrush(brush);
    if (!dc || !rect || !b) return 0;
    Canvas canvas = CanvasOf(*dc);
    // Returns 1 whenever the context, rectangle and brush resolve, even with nothing to draw on.
    if (canvas) FillWithBrush(canvas, *dc, *b, canvas.to_surface(ToRect(*rect)));
    return 1;
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return FALSE;
    Canvas canvas = CanvasOf(*dc);
    if (!canvas) return TRUE;
    const gfx::Rect r = canvas.to_surface(normalized(x, y, width, height));
    // With no canvas PatBlt returns TRUE before this; an unknown raster operation returns FALSE
    // and draws nothing.
    switch (rop) {
    case PATCOPY: FillWithBrush(canvas, *dc, *dc->brush, r); return TRUE;
    case BLACKNESS: gfx::fill_rect(*canvas.surface, canvas.clip, r, 0); return TRUE;
    case WHITENESS: gfx::fill_rect(*canvas.surface, canvas.clip, r, 0x00FFFFFF); return TRUE;
    case DSTINVERT: gfx::invert_rect(*canvas.surface, canvas.clip, r); return TRUE;
    default: return FALSE;
    }
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return CLR_INVALID;
    Canvas canvas = CanvasOf(*dc);
    const gfx::Point p = canvas.to_surface(gfx::Point{x, y});
    // The test uses the surface point of the logical pixel's top left corner. On a scaled canvas
    // the whole cell is then filled through the clip.
    if (!canvas || !canvas.clip.contains(p)) return CLR_INVALID;
    if (canvas.scale == 1)
        gfx::plot(*canvas.surface, canvas.clip, p, ToPixel(color));
    else
        gfx::fill_rect(*canvas.surface, canvas.clip, canvas.grid().cell({x, y}), ToPixel(color));
    // Returns the colour as passed with its top byte cleared, not read back from the surface.
    return color & 0x00FFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return CLR_INVALID;
    Canvas canvas = CanvasOf(*dc);
    const gfx::Point p = canvas.to_surface(gfx::Point{x, y});
    if (!canvas || !canvas.clip.contains(p)) return CLR_INVALID;
    // Reads the top left surface pixel of the logical pixel's cell.
    return ToColorref(canvas.surface->at(p.x, p.y));
}
