#include "forms/picture.h"

#include "win32/gdi/bitmap.h"
#include "win32/resources/icon.h"

#include <algorithm>
#include <map>

namespace forms {

namespace {

gfx::Surface surface_of(const Picture& picture)
{
    // Pictures live as long as the program: shown from where they are, unless they carry
    // stray bits above the colour.
    const std::size_t count = std::size_t(picture.width) * std::size_t(picture.height);
    if (std::all_of(picture.pixels, picture.pixels + count, [](std::uint32_t p) { return p <= 0xFFFFFF; }))
        return gfx::Surface::borrowing(picture.width, picture.height, picture.pixels);
    gfx::Surface pixels(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            pixels.set(x, y, picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)] & 0xFFFFFF);
    return pixels;
}

} // namespace

HBITMAP PictureBitmap(const Picture& picture)
{
    static std::map<const std::uint32_t*, HBITMAP> cache;
    if (!picture) return nullptr;
    auto it = cache.find(picture.pixels);
    if (it != cache.end() && GetObjectType(it->second) == OBJ_BITMAP) return it->second;
    HBITMAP made = win32::gdi::CreateBitmapFromSurface(surface_of(picture));
    cache[picture.pixels] = made;
    return made;
}

HICON PictureIcon(const Picture& picture)
{
    static std::map<const std::uint32_t*, HICON> cache;
    if (!picture) return nullptr;
    HICON& icon = cache[picture.pixels];
    if (!icon) icon = win32::MakeSharedIcon({win32::rc::IconImage{surface_of(picture), {}}});
    return icon;
}

void DrawPicture(HDC dc, const Picture& picture, int x, int y)
{
    HBITMAP bitmap = PictureBitmap(picture);
    if (!bitmap) return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(dc, x, y, picture.width, picture.height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

} // namespace forms
