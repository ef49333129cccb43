#pragma once
// FreeType, loaded the first time a glyph has to be made rather than at every start: the
// glyphs drawn are kept between runs (glyph_cache.h), so most starts never need it.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <string>

namespace gfx {

#define GFX_FREETYPE_FUNCTIONS(F)                                                                                      \
    F(FT_Init_FreeType)                                                                                                \
    F(FT_Property_Set)                                                                                                 \
    F(FT_Open_Face)                                                                                                    \
    F(FT_New_Size)                                                                                                     \
    F(FT_Done_Size)                                                                                                    \
    F(FT_Activate_Size)                                                                                                \
    F(FT_Set_Pixel_Sizes)                                                                                              \
    F(FT_Set_Transform)                                                                                                \
    F(FT_Get_Char_Index)                                                                                               \
    F(FT_Get_Sfnt_Table)                                                                                               \
    F(FT_Load_Glyph)                                                                                                   \
    F(FT_Outline_EmboldenXY)                                                                                           \
    F(FT_Render_Glyph)

struct FreetypeLibrary {
#define GFX_FREETYPE_MEMBER(name) decltype(&::name) name = nullptr;
    GFX_FREETYPE_FUNCTIONS(GFX_FREETYPE_MEMBER)
#undef GFX_FREETYPE_MEMBER
    std::string file; // the library file loaded
};

// The library, loaded at the first call; nullptr when it cannot be (said once on stderr).
const FreetypeLibrary* Freetype();

} // namespace gfx
