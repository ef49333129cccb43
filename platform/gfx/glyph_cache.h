#pragma once
// The glyphs a program drew, kept between runs with the metrics of their fonts. Making
// them means opening faces, running their hinting programs and rasterising: about a
// millisecond of every start, before the first text can be drawn, for pictures that
// change only when the face file or the rasteriser does. Each font is kept with its face
// file's size and time, and the whole file with the rasteriser's identity; a change sets
// aside that font, or everything.
#include "gfx/font.h"
#include "gfx/font_match.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gfx {

// One glyph as drawn: its coverage box relative to the pen on the baseline.
struct GlyphImage {
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<std::uint8_t> coverage; // rows x width, 0..255
};

struct KeptGlyph {
    char32_t code = 0;
    GlyphImage image;
};

struct KeptFont {
    FontRequest request;
    FaceFile face; // width_percent included: it changes the glyphs
    FontMetrics metrics;
    std::vector<KeptGlyph> glyphs;
};

struct KeptGlyphs {
    std::string renderer; // names what made the glyphs
    std::vector<KeptFont> fonts;
};

// What `file` keeps: nothing when it is missing or damaged. A font whose face file
// changed or went away since is left out.
KeptGlyphs ReadKeptGlyphs(const std::filesystem::path& file);

// Replaces `file` with these fonts, made by `renderer`, through a file of its own renamed over it (a reader
// sees the old glyphs or the new, never a part). Fonts whose face file cannot be read
// are left out. False when it cannot be written.
bool WriteKeptGlyphs(const std::filesystem::path& file, const std::string& renderer,
                     const std::vector<KeptFont>& fonts);

// Where this program keeps its glyphs: $XDG_CACHE_HOME (or ~/.cache)/win32-layer/glyphs-NAME
// with NAME the program's; empty without a home.
std::filesystem::path KeptGlyphsFile();

} // namespace gfx
