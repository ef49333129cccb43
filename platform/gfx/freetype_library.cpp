#include "gfx/freetype_library.h"

#include <cstdio>

#include <dlfcn.h>

namespace gfx {

const FreetypeLibrary* Freetype()
{
    // Loaded for the process: the faces opened keep pointing into it.
    static const FreetypeLibrary* library = []() -> const FreetypeLibrary* {
        void* handle = dlopen("libfreetype.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            std::fprintf(stderr, "cannot load FreeType to draw text: %s\n", dlerror());
            return nullptr;
        }
        static FreetypeLibrary loaded;
        bool complete = true;
#define GFX_FREETYPE_LOAD(name)                                                                                        \
    loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                           \
    complete = complete && loaded.name;
        GFX_FREETYPE_FUNCTIONS(GFX_FREETYPE_LOAD)
#undef GFX_FREETYPE_LOAD
        if (!complete) {
            std::fprintf(stderr, "cannot draw text: the FreeType library lacks functions it should have\n");
            return nullptr;
        }
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(loaded.FT_Init_FreeType), &info) != 0 && info.dli_fname)
            loaded.file = info.dli_fname;
        return &loaded;
    }();
    return library;
}

} // namespace gfx
