// Block transfers between contexts.
#include "win32/gdi/dc.h"

#include "gfx/paint.h"

using namespace win32::gdi;

// SRCCOPY, plus the operations that need no source. Parts of the source rectangle
// that lie outside the source's pixels leave the destination as it was. Between contexts
// of different fineness the source is enlarged (or reduced) by nearest neighbour.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int src_x, int src_y, DWORD rop)
{
    DC* d = LookupDC(dst);
    if (!d || width < 0 || height < 0) return FALSE;
    if (rop == BLACKNESS || rop == WHITENESS || rop == DSTINVERT || rop == PATCOPY)
        return PatBlt(dst, x, y, width, height, rop);
    if (rop != SRCCOPY) return FALSE;
    DC* s = LookupDC(src);
    if (!s) return FALSE;

    Canvas to = CanvasOf(*d);
    Canvas from = CanvasOf(*s);
    if (!to || !from.surface) return TRUE;
    const gfx::Rect source = from.to_surface(gfx::Rect::from_size(src_x, src_y, width, height));
    if (to.scale == from.scale)
        gfx::blit(*to.surface, to.clip, to.to_surface(gfx::Point{x, y}), *from.surface, source);
    else
        gfx::blit_scaled(*to.surface, to.clip, to.to_surface(gfx::Rect::from_size(x, y, width, height)), *from.surface,
                         source);
    return TRUE;
}
