/*
 * Loads FreeType on the first call and records which library file supplied it. That first call
 * decides the result, and every later call returns the same table or nullptr.
 */
#include "gfx/freetype_library.h"

#include "gfx/shared_library.h"

#include <dlfcn.h>

namespace gfx {

const FreetypeLibrary* Freetype()
{
    static const FreetypeLibrary* library = []() -> const FreetypeLibrary* {
        static FreetypeLibrary loaded;
#define GFX_FREETYPE_ENTRY(name) {#name, reinterpret_cast<void**>(&loaded.name)},
        const bool ok =
            LoadSharedLibrary("libfreetype.so.6", "draw text", {GFX_FREETYPE_FUNCTIONS(GFX_FREETYPE_ENTRY)});
#undef GFX_FREETYPE_ENTRY
        if (!ok) return nullptr;
        // Which file was loaded: the glyphs kept are tied to it.
        Dl_info info{};
        // dladdr maps a loaded function's address back to the shared object that holds it; when it
        // fails, file stays empty.
        if (dladdr(reinterpret_cast<void*>(loaded.FT_Init_FreeType), &info) != 0 && info.dli_fname)
            loaded.file = info.dli_fname;
        return &loaded;
    }();
    return library;
}

} // namespace gfx
