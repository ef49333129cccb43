// Rectangles and lines drawn with the selected pen and brush.
#include "win32/gdi/brush.h"

#include "gfx/line.h"
#include "gfx/paint.h"

#include <algorithm>

using namespace win32::gdi;

// The pen outlines [left, right) x [top, bottom) and the brush fills the inside. Without a
// pen the brush fills one pixel less to the right and bottom, as on the platform. A pen
// wider than one pixel is centred on the outline, except an inside-frame pen.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return FALSE;
    Canvas canvas = CanvasOf(*dc);
    if (!canvas) return TRUE;
    // Worked out in logical pixels, each piece then mapped to the surface.
    const gfx::Rect r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    const Pen& pen = *dc->pen;
    if (pen.style == PS_NULL) {
        FillWithBrush(canvas, *dc, *dc->brush, canvas.to_surface(gfx::Rect{r.left, r.top, r.right - 1, r.bottom - 1}));
        return TRUE;
    }
    const int w = pen.width;
    gfx::Rect outer = r;
    if (pen.style != PS_INSIDEFRAME && w > 1)
        outer = {r.left - (w - 1) / 2, r.top - (w - 1) / 2, r.right + w / 2, r.bottom + w / 2};
    const gfx::Rect inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
    if (!inner.empty()) FillWithBrush(canvas, *dc, *dc->brush, canvas.to_surface(inner));

    const gfx::Pixel ink = ToPixel(pen.color);
    auto ring = [&](const gfx::Rect& part) {
        gfx::fill_rect(*canvas.surface, canvas.clip, canvas.to_surface(part), ink);
    };
    if (inner.empty()) {
        ring(outer);
        return TRUE;
    }
    ring({outer.left, outer.top, outer.right, inner.top});
    ring({outer.left, inner.bottom, outer.right, outer.bottom});
    ring({outer.left, inner.top, inner.left, inner.bottom});
    ring({inner.right, inner.top, outer.right, inner.bottom});
    return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = {dc->position.x, dc->position.y};
    dc->position = {x, y};
    return TRUE;
}

// One-pixel lines leave out their end point; wider ones have round ends.
BOOL LineTo(HDC hdc, int x, int y)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return FALSE;
    const gfx::Point from = dc->position, to{x, y};
    dc->position = to;
    const Pen& pen = *dc->pen;
    Canvas canvas = CanvasOf(*dc);
    if (!canvas || pen.style == PS_NULL) return TRUE;
    if (canvas.scale == 1)
        gfx::draw_wide_line(*canvas.surface, canvas.clip, canvas.to_surface(from), canvas.to_surface(to), pen.width,
                            ToPixel(pen.color));
    else
        gfx::draw_wide_line(*canvas.surface, canvas.clip, from, to, pen.width, ToPixel(pen.color), canvas.grid());
    return TRUE;
}
