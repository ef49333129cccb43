/*
 * Declares the table of fontconfig entry points that are resolved at run time, and the call that
 * loads it. One macro list of function names drives both the table's members here and the
 * name-to-slot pairs the loader builds. Adding a function therefore means adding one line to the
 * list, and every other piece follows from it.
 */
#pragma once
// fontconfig, loaded the first time a face has to be looked up rather than at every start:
// the faces found are kept between runs (face_cache.h), so most starts never need it.
#include <fontconfig/fontconfig.h>

namespace gfx {

// The single list of fontconfig functions the table holds. Each F(name) is expanded by a macro the
// caller supplies, so a name added here becomes a member of FontconfigLibrary and is also looked
// up when the library loads.
#define GFX_FONTCONFIG_FUNCTIONS(F)                                                                                    \
    F(FcConfigCreate)                                                                                                  \
    F(FcConfigParseAndLoadFromMemory)                                                                                  \
    F(FcConfigBuildFonts)                                                                                              \
    F(FcConfigDestroy)                                                                                                 \
    F(FcConfigGetCurrent)                                                                                              \
    F(FcConfigSubstitute)                                                                                              \
    F(FcInit)                                                                                                          \
    F(FcFini)                                                                                                          \
    F(FcDefaultSubstitute)                                                                                             \
    F(FcFontMatch)                                                                                                     \
    F(FcPatternCreate)                                                                                                 \
    F(FcPatternDestroy)                                                                                                \
    F(FcPatternAddString)                                                                                              \
    F(FcPatternAddInteger)                                                                                             \
    F(FcPatternAddBool)                                                                                                \
    F(FcPatternGetString)                                                                                              \
    F(FcPatternGetInteger)                                                                                             \
    F(FcWeightFromOpenType)                                                                                            \
    F(FcWeightToOpenType)

// Each member is a pointer typed as the fontconfig function of the same name and stays null until
// loading sets it. Callers should use the table only when Fontconfig() returns it non-null.
struct FontconfigLibrary {
// decltype(&::name) takes the pointer type from the declaration in fontconfig.h, so each member's
// type follows the header rather than a hand-written signature.
#define GFX_FONTCONFIG_MEMBER(name) decltype(&::name) name = nullptr;
    GFX_FONTCONFIG_FUNCTIONS(GFX_FONTCONFIG_MEMBER)
#undef GFX_FONTCONFIG_MEMBER
};

// The library, loaded at the first call; nullptr when it cannot be (said once on stderr).
const FontconfigLibrary* Fontconfig();

} // namespace gfx
