#include "win32/gdi/bitmap.h"

#include "win32/gdi/dc.h"

#include <algorithm>

namespace win32::gdi {

HBITMAP CreateBitmapFromSurface(gfx::Surface pixels, int scale)
{
    auto b = std::make_unique<Bitmap>();
    b->surface = std::move(pixels);
    b->scale = std::max(scale, 1);
    return reinterpret_cast<HBITMAP>(Register(std::move(b)));
}

namespace {
bool fine_pictures = true;
} // namespace

bool FinePictures() { return fine_pictures; }
void SetFinePictures(bool use) { fine_pictures = use; }

gfx::Surface* SurfaceOfBitmap(HBITMAP bitmap)
{
    Bitmap* b = LookupAs<Bitmap>(bitmap, Kind::Bitmap);
    return b ? &b->surface : nullptr;
}

} // namespace win32::gdi

using namespace win32::gdi;

// Always 32 bits per pixel, whatever the context holds; starts black. 0 x 0 is a
// valid bitmap that nothing can be drawn on. On a dense screen it is as fine as the screen.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    constexpr long long kMaxPixels = 1LL << 26; // 64 Mpixel: 256 MB
    DC* dc = hdc ? LookupDC(hdc) : nullptr;
    if (hdc && !dc) return nullptr;
    const int scale = dc ? dc->scale : ScreenScale();
    if (width < 0 || height < 0 || (long long)width * height * scale * scale > kMaxPixels) return nullptr;
    return CreateBitmapFromSurface(gfx::Surface(width * scale, height * scale, 0), scale);
}
