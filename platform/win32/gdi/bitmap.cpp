#include "win32/gdi/bitmap.h"

#include "win32/gdi/dc.h"

namespace win32::gdi {

HBITMAP CreateBitmapFromSurface(gfx::Surface pixels)
{
    auto b = std::make_unique<Bitmap>();
    b->surface = std::move(pixels);
    return reinterpret_cast<HBITMAP>(Register(std::move(b)));
}

gfx::Surface* SurfaceOfBitmap(HBITMAP bitmap)
{
    Bitmap* b = LookupAs<Bitmap>(bitmap, Kind::Bitmap);
    return b ? &b->surface : nullptr;
}

} // namespace win32::gdi

using namespace win32::gdi;

// Always 32 bits per pixel, whatever the context holds; starts black. 0 x 0 is a
// valid bitmap that nothing can be drawn on.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    constexpr long long kMaxPixels = 1LL << 26; // 64 Mpixel: 256 MB
    if (hdc && !LookupDC(hdc)) return nullptr;
    if (width < 0 || height < 0 || (long long)width * height > kMaxPixels) return nullptr;
    return CreateBitmapFromSurface(gfx::Surface(width, height, 0));
}
