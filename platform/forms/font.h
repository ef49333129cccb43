#pragma once
// Fonts by face and size in points, always with the Central European character set.
#include <windows.h>

#include <string>

namespace forms {

struct Font {
    std::string face = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// The GDI font for `font` at the display's resolution, made once and kept for the
// process (forms share them; nobody deletes them).
HFONT font_handle(const Font& font);

} // namespace forms
