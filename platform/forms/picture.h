#pragma once
// Pictures of forms and buttons: constant 0x00RRGGBB pixel data that lives as long as the
// program (generated art), drawn unscaled from its top left corner.
#include <windows.h>

#include <cstdint>

namespace forms {

struct Picture {
    int width = 0, height = 0;
    const std::uint32_t* pixels = nullptr; // rows from the top; not owned

    explicit operator bool() const { return pixels && width > 0 && height > 0; }
    friend bool operator==(const Picture&, const Picture&) = default;

    // From anything with width, height and pixels members (the generated art's images).
    template <typename Image>
    static Picture of(const Image& image)
    {
        return Picture{image.width, image.height, image.pixels};
    }
};

// A bitmap of the picture, made once per picture and kept for the process.
HBITMAP PictureBitmap(const Picture& picture);

// An opaque icon of the picture, made once per picture.
HICON PictureIcon(const Picture& picture);

// Draws the picture with its top left corner at (x, y) of `dc`; what lies outside the
// DC's clipping is left out.
void DrawPicture(HDC dc, const Picture& picture, int x, int y);

} // namespace forms
