/*
 * Makes brushes and pens as registered GDI objects and fills rectangles with a brush. Both brush
 * constructors store the colour with its top byte cleared. FillWithBrush later turns the brush
 * style into either a solid fill or an 8 x 8 hatch pattern laid from the canvas origin at the
 * canvas scale. CreatePen keeps only the bits under PS_STYLE_MASK and bounds the width.
 */
#include "win32/gdi/brush.h"

#include "gfx/paint.h"

#include <algorithm>

namespace win32::gdi {

namespace {

// Pattern bits are the hatch lines.
const gfx::Pattern& hatch_pattern(int hatch)
{
    static const gfx::Pattern patterns[] = {
        {{0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}}, // HS_HORIZONTAL
        {{0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}}, // HS_VERTICAL
        {{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}}, // HS_FDIAGONAL: top left to bottom right
        {{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}}, // HS_BDIAGONAL: bottom left to top right
        {{0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08}}, // HS_CROSS
        {{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}}, // HS_DIAGCROSS
    };
    // The index is the HS_ value itself (0 to 5 in table order). Any value outside that range,
    // such as 9, draws the diagonal cross.
    return patterns[hatch >= HS_HORIZONTAL && hatch <= HS_DIAGCROSS ? hatch : HS_DIAGCROSS];
}

} // namespace

void FillWithBrush(const Canvas& canvas, const DC& dc, const Brush& brush, const gfx::Rect& r)
{
    switch (brush.style) {
    case BS_SOLID: gfx::fill_rect(*canvas.surface, canvas.clip, r, ToPixel(brush.color)); break;
    case BS_HATCHED: {
        std::optional<gfx::Pixel> gaps;
        // In transparent mode the gaps stay empty, and the pixels under them are left as they
        // were.
        if (dc.bk_mode == OPAQUE) gaps = ToPixel(dc.bk_color);
        gfx::fill_pattern(*canvas.surface, canvas.clip, r, hatch_pattern(brush.hatch), canvas.origin,
                          ToPixel(brush.color), gaps, canvas.scale);
        break;
    }
    default: break; // BS_NULL paints nothing
    }
}

} // namespace win32::gdi

using namespace win32::gdi;

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto b = std::make_unique<Brush>();
    b->style = BS_SOLID;
    // Clearing the top byte stores 0x01123456 as 0x00123456.
    b->color = color & 0x00FFFFFF;
    return reinterpret_cast<HBRUSH>(Register(std::move(b)));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    auto b = std::make_unique<Brush>();
    b->style = BS_HATCHED;
    b->hatch = hatch;
    b->color = color & 0x00FFFFFF;
    return reinterpret_cast<HBRUSH>(Register(std::move(b)));
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    const int kind = style & PS_STYLE_MASK;
    // Styles past PS_INSIDEFRAME, such as PS_USERSTYLE, are refused.
    if (kind > PS_INSIDEFRAME) return nullptr;
    auto p = std::make_unique<Pen>();
    p->style = kind;
    // A width of 0 or less becomes 1.
    p->width = std::clamp(width, 1, 4096); // wider than any surface is pointless and risks overflow
    p->color = color & 0x00FFFFFF;
    return reinterpret_cast<HPEN>(Register(std::move(p)));
}
