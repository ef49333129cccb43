#pragma once
// What a program asks of a font, before any face is chosen.
#include <compare>
#include <string>

namespace text {

enum class FontFamily { DontCare, Roman, Swiss, Modern, Script, Decorative };

struct FontRequest {
    std::string face; // the face name the program gave (UTF-8); empty for none
    int height = 0;   // < 0: character (em) height in pixels; > 0: cell height; 0: default size
    int width = 0;    // average character width in pixels; 0: the face's own proportions
    int weight = 400; // 100 (thin) to 900 (heavy); 0 counts as 400
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool fixed_pitch = false;
    FontFamily family = FontFamily::DontCare;

    auto operator<=>(const FontRequest&) const = default;
};

} // namespace text
