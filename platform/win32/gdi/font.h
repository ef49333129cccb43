#pragma once
// Font objects: a LOGFONTA and the sized face chosen for it.
#include "win32/gdi/dc.h"
#include "win32/gdi/object.h"

#include "text/font.h"

namespace win32::gdi {

std::unique_ptr<Font> NewFont(const LOGFONTA& logfont);
text::FontRequest RequestOf(const LOGFONTA& logfont);

// Draws `text` in `font` with its cell's top left corner at the logical point `at`. On a
// finer canvas the glyphs are the face at that many times the size, sharp, each placed where
// the logical layout puts it. Returns the width in logical pixels.
int DrawRun(const Canvas& canvas, Font& font, gfx::Point at, std::u32string_view text, gfx::Pixel ink);

// For tests that compare everything but the glyphs: false leaves them out of every drawing
// (backgrounds, underlines and layout stay).
void SetGlyphsDrawn(bool drawn);

} // namespace win32::gdi
