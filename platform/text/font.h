#pragma once
// A sized font face, rendered with FreeType: glyphs fitted to the pixel grid by the face's
// own hinting, each advancing a whole number of pixels (no kerning), drawn as grayscale
// antialiased coverage over the destination (so the same text always gives the same pixels).
// Faces and glyphs are cached for the process; fonts are shared by every equal request.
#include "text/font_request.h"
#include "gfx/region.h"
#include "gfx/surface.h"

#include <memory>
#include <string>
#include <string_view>

namespace text {

struct FontMetrics {
    int ascent = 0;           // baseline to the cell's top
    int descent = 0;          // baseline to the cell's bottom
    int height = 0;           // the cell: ascent + descent
    int internal_leading = 0; // height - em size (accents live there)
    int external_leading = 0; // extra space the face suggests between lines
    int ave_char_width = 0;
    int max_char_width = 0;
    int underline_offset = 0; // below the baseline, to the line's top
    int underline_thickness = 1;
    int strikeout_offset = 0; // above the baseline, to the line's top
};

class Font {
public:
    // The font for a request, shared with every equal request; nullptr when no face can be loaded.
    static std::shared_ptr<Font> get(const FontRequest& request);
    ~Font();

    const FontRequest& request() const { return request_; }
    const std::string& family() const { return family_; } // of the face actually used
    const FontMetrics& metrics() const { return metrics_; }

    // Control characters have no width and draw nothing.
    int advance(char32_t c);
    int measure(std::u32string_view text);

    // Draws `text` with its cell's top left corner at `at` (surface coordinates), the
    // request's underline and strike-out included. Returns the width drawn.
    int draw(gfx::Surface& dst, const gfx::Region& clip, gfx::Point at, std::u32string_view text, gfx::Pixel color);
    // The same text drawn with this font, `scale` times the size of `layout`, on a surface
    // of `scale` device pixels per logical pixel: each glyph is centred in `scale` times the
    // room `layout` gives it, on `layout`'s baseline scaled, so the sharp text keeps
    // the places and widths the program measured with `layout`. `at` is the device pixel of
    // the cell's top left corner; returns the width drawn in device pixels.
    int draw_for(const Font& layout, int scale, gfx::Surface& dst, const gfx::Region& clip, gfx::Point at,
                 std::u32string_view text, gfx::Pixel color);
    // The underline bar under [x, x + width) of a line whose cell starts at `top`.
    gfx::Rect underline_rect(int x, int width, int top) const;

    struct Impl;

private:
    Font(std::unique_ptr<Impl> impl, const FontMetrics& metrics);
    int draw_glyphs(gfx::Surface& dst, const gfx::Region& clip, int left, int baseline, std::u32string_view text,
                    gfx::Pixel color, const Font* layout, int scale);
    std::unique_ptr<Impl> impl_;
    FontRequest request_;
    std::string family_;
    FontMetrics metrics_;
};

} // namespace text
