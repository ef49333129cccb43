#pragma once
// Pictures of forms and buttons: constant 0x00RRGGBB pixel data that lives as long as the
// program (generated art), drawn unscaled from its top left corner. A picture may have a
// twin drawn at twice the size, shown on screens of an even number of device pixels per pixel.
#include <windows.h>

#include <cstdint>

namespace forms {

struct Picture {
    int width = 0, height = 0;
    const std::uint32_t* pixels = nullptr;        // rows from the top; not owned
    const std::uint32_t* double_pixels = nullptr; // 2 width x 2 height of them, or none

    explicit operator bool() const { return pixels && width > 0 && height > 0; }
    friend bool operator==(const Picture&, const Picture&) = default;

    // From anything with width, height and pixels members (the generated art's images).
    template <typename Image>
    static Picture of(const Image& image)
    {
        return Picture{image.width, image.height, image.pixels};
    }
    // With its twin, when that is twice the size.
    template <typename Image>
    static Picture of(const Image& image, const Image& twice)
    {
        const bool fits = twice.width == 2 * image.width && twice.height == 2 * image.height;
        return Picture{image.width, image.height, image.pixels, fits ? twice.pixels : nullptr};
    }
};

// A bitmap of the picture (of its twin on a screen that takes it), made once and kept for the process.
HBITMAP picture_bitmap(const Picture& picture);

// An opaque icon of the picture, made once per picture.
HICON picture_icon(const Picture& picture);

// Draws the picture with its top left corner at (x, y) of `dc`; what lies outside the
// DC's clipping is left out.
void draw_picture(HDC dc, const Picture& picture, int x, int y);

} // namespace forms
