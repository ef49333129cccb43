/*
 * Turns the constant pixel arrays of pictures into GDI bitmaps and icons, each made once per pixel
 * pointer and kept for the whole process, and draws them. surface_of wraps the data in a
 * gfx::Surface, borrowing it as it is when every pixel fits in 0x00RRGGBB and copying it with the
 * top byte cleared otherwise. picture_bitmap chooses between the picture and its twin, and
 * draw_picture blits the chosen bitmap through a memory DC.
 */
#include "forms/picture.h"

#include "win32/gdi/bitmap.h"
#include "win32/resources/icon.h"

#include <algorithm>
#include <algorithm>
#include <map>

namespace forms {

namespace {

gfx::Surface surface_of(const std::uint32_t* data, int width, int height)
{
    // Pictures live as long as the program: shown from where they are, unless they carry
    // stray bits above the colour.
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // Both sides are widened to size_t before multiplying, so the count cannot overflow int. Pixel
    // data is only borrowed when no pixel has bits above the colour; one stray pixel makes the
    // whole picture be copied.
    if (std::all_of(data, data + count, [](std::uint32_t p) { return p <= 0xFFFFFF; }))
        return gfx::Surface::borrowing(width, height, data);
    // The copy masks each pixel to its low 24 bits, row by row from the top.
    gfx::Surface pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.set(x, y, data[std::size_t(y) * std::size_t(width) + std::size_t(x)] & 0xFFFFFF);
    return pixels;
}

gfx::Surface surface_of(const Picture& picture) { return surface_of(picture.pixels, picture.width, picture.height); }

} // namespace

HBITMAP picture_bitmap(const Picture& picture)
{
    // Keyed by the pixel pointer, not the Picture. Two Pictures sharing the same pixels share one
    // bitmap, and an entry is never removed.
    static std::map<const std::uint32_t*, HBITMAP> cache;
    if (!picture) return nullptr;
    // The twin enlarges by whole pixels (or not at all) on a screen of an even scale.
    const bool twin = picture.double_pixels && win32::gdi::FinePictures() && win32::gdi::ScreenScale() % 2 == 0;
    const std::uint32_t* key = twin ? picture.double_pixels : picture.pixels;
    auto it = cache.find(key);
    // A cached handle that no longer names a bitmap is made again and overwrites the entry.
    if (it != cache.end() && GetObjectType(it->second) == OBJ_BITMAP) return it->second;
    // The twin's surface is twice the picture's width and height.
    HBITMAP made = twin ? win32::gdi::CreateBitmapFromSurface(
                              surface_of(picture.double_pixels, 2 * picture.width, 2 * picture.height), 2)
                        : win32::gdi::CreateBitmapFromSurface(surface_of(picture));
    cache[key] = made;
    return made;
}

HICON picture_icon(const Picture& picture)
{
    static std::map<const std::uint32_t*, HICON> cache;
    if (!picture) return nullptr;
    // The reference is into the map: a first lookup inserts a null entry, which is filled here and
    // kept for later calls.
    HICON& icon = cache[picture.pixels];
    if (!icon) icon = win32::MakeSharedIcon({win32::rc::IconImage{surface_of(picture), {}}});
    return icon;
}

void draw_picture(HDC dc, const Picture& picture, int x, int y)
{
    HBITMAP bitmap = picture_bitmap(picture);
    if (!bitmap) return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Only picture.width by picture.height pixels are copied, from the bitmap's top left corner.
    BitBlt(dc, x, y, picture.width, picture.height, memory, 0, 0, SRCCOPY);
    // The previous object is selected back before the DC is deleted, so the cached bitmap is never
    // left selected in a deleted DC and stays usable.
    SelectObject(memory, old);
    DeleteDC(memory);
}

} // namespace forms
