// DrawEdge: one-pixel 3-D borders in the system colours, light above and left, dark
// below and right (the reverse when sunken). Where a light and a dark line meet at the
// top right and bottom left corners, the dark one owns the corner pixel.
#include "win32/gdi/brush.h"

#include "gfx/paint.h"

using namespace win32::gdi;

namespace {

struct Shades {
    int top_left = -1, bottom_right = -1; // system colour indices; -1 for no border
};

Shades outer_shades(UINT edge, UINT flags)
{
    if (!(edge & BDR_OUTER)) return {};
    if (flags & BF_MONO) return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    if (flags & BF_FLAT) return {COLOR_BTNSHADOW, COLOR_BTNSHADOW};
    if (edge & BDR_RAISEDOUTER) return {COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    return {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
}

Shades inner_shades(UINT edge, UINT flags)
{
    if (!(edge & BDR_INNER)) return {};
    if (flags & BF_MONO) return {COLOR_WINDOW, COLOR_WINDOW};
    if (flags & BF_FLAT) return {COLOR_BTNFACE, COLOR_BTNFACE};
    if (edge & BDR_RAISEDINNER) return {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    return {COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

// r in logical pixels.
void draw_border(const Canvas& canvas, const gfx::Rect& r, UINT flags, const Shades& shades)
{
    const gfx::Pixel light = win32::gdi::ToPixel(GetSysColor(shades.top_left));
    const gfx::Pixel dark = win32::gdi::ToPixel(GetSysColor(shades.bottom_right));
    auto line = [&](const gfx::Rect& part, gfx::Pixel ink) {
        gfx::fill_rect(*canvas.surface, canvas.clip, canvas.to_surface(part), ink);
    };
    const int right_end = (flags & BF_RIGHT) ? r.right - 1 : r.right;
    const int bottom_end = (flags & BF_BOTTOM) ? r.bottom - 1 : r.bottom;
    if (flags & BF_LEFT) line({r.left, r.top, r.left + 1, bottom_end}, light);
    if (flags & BF_TOP) line({r.left, r.top, right_end, r.top + 1}, light);
    if (flags & BF_RIGHT) line({r.right - 1, r.top, r.right, r.bottom}, dark);
    if (flags & BF_BOTTOM) line({r.left, r.bottom - 1, r.right, r.bottom}, dark);
}

void shrink(gfx::Rect& r, UINT flags)
{
    if (flags & BF_LEFT) ++r.left;
    if (flags & BF_TOP) ++r.top;
    if (flags & BF_RIGHT) --r.right;
    if (flags & BF_BOTTOM) --r.bottom;
}

} // namespace

// BF_ADJUST leaves the rectangle inside the borders drawn; BF_MIDDLE fills that inside
// with the face colour.
BOOL DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags)
{
    DC* dc = LookupDC(hdc);
    if (!dc || !rect) return FALSE;
    Canvas canvas = CanvasOf(*dc);
    gfx::Rect r = ToRect(*rect);
    for (const Shades& shades : {outer_shades(edge, flags), inner_shades(edge, flags)}) {
        if (shades.top_left < 0) continue;
        if (canvas) draw_border(canvas, r, flags, shades);
        shrink(r, flags);
    }
    if ((flags & BF_MIDDLE) && canvas)
        gfx::fill_rect(*canvas.surface, canvas.clip, canvas.to_surface(r),
                       ToPixel(GetSysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE)));
    if (flags & BF_ADJUST) *rect = {r.left, r.top, r.right, r.bottom};
    return TRUE;
}
