#pragma once
// Opening a font file for FreeType through reads instead of a mapping of the file.
// FreeType maps the whole file and touches it all over (tables, glyph outlines); the
// kernel then counts much of the file as the program's memory. Read, it keeps only
// the tables it needs and one glyph's outline at a time.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace text {

// FT_New_Face, reading the file as FreeType asks for its parts.
FT_Error open_face_file(FT_Library library, const std::string& path, int index, FT_Face* face);

} // namespace text
