// Icons on dense screens: an image with as many pixels as the icon's place has device
// pixels is drawn one for one, blended over the colour behind it.
#include "win32/gdi/bitmap.h"
#include "win32/resources/icon.h"

namespace win32 {

bool DrawIconFine(HDC dc, HICON icon, const RECT& where, COLORREF behind)
{
    const int scale = gdi::ScaleOfDC(dc);
    const int w = where.right - where.left, h = where.bottom - where.top;
    if (scale <= 1 || w <= 0 || h <= 0 || !gdi::FinePictures()) return false;
    const rc::IconImage* image = IconImageOf(icon, w * scale);
    if (!image || image->color.width() != w * scale || image->color.height() != h * scale) return false;
    gfx::Surface blended(w * scale, h * scale);
    for (int y = 0; y < blended.height(); ++y)
        for (int x = 0; x < blended.width(); ++x) {
            const gfx::Pixel p = image->color.at(x, y);
            const int a = image->alpha_at(x, y);
            auto mix = [&](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            blended.set(x, y,
                        gfx::rgb(mix(int(p >> 16) & 255, GetRValue(behind)), mix(int(p >> 8) & 255, GetGValue(behind)),
                                 mix(int(p) & 255, GetBValue(behind))));
        }
    HBITMAP bitmap = gdi::CreateBitmapFromSurface(std::move(blended), scale);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(dc, where.left, where.top, w, h, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return true;
}

} // namespace win32
