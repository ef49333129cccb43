/*
 * Loads the fontconfig shared library on the first call and fills each function pointer in the
 * list; every later call returns that same result, the table or nullptr.
 */
#include "gfx/fontconfig_library.h"

#include "gfx/shared_library.h"

namespace gfx {

const FontconfigLibrary* Fontconfig()
{
    static const FontconfigLibrary* library = []() -> const FontconfigLibrary* {
        static FontconfigLibrary loaded;
// Each listed name becomes a {symbol name, slot address} pair for LoadSharedLibrary to fill.
#define GFX_FONTCONFIG_ENTRY(name) {#name, reinterpret_cast<void**>(&loaded.name)},
        const bool ok =
            LoadSharedLibrary("libfontconfig.so.1", "find fonts", {GFX_FONTCONFIG_FUNCTIONS(GFX_FONTCONFIG_ENTRY)});
#undef GFX_FONTCONFIG_ENTRY
        return ok ? &loaded : nullptr;
    }();
    return library;
}

} // namespace gfx
