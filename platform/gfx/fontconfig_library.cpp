#include "gfx/fontconfig_library.h"

#include <cstdio>

#include <dlfcn.h>

namespace gfx {

const FontconfigLibrary* Fontconfig()
{
    // Loaded for the process: the fonts found keep pointing into it.
    static const FontconfigLibrary* library = []() -> const FontconfigLibrary* {
        void* handle = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            std::fprintf(stderr, "cannot load fontconfig to find fonts: %s\n", dlerror());
            return nullptr;
        }
        static FontconfigLibrary loaded;
        bool complete = true;
#define GFX_FONTCONFIG_LOAD(name)                                                                                      \
    loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                           \
    complete = complete && loaded.name;
        GFX_FONTCONFIG_FUNCTIONS(GFX_FONTCONFIG_LOAD)
#undef GFX_FONTCONFIG_LOAD
        if (!complete) {
            std::fprintf(stderr, "cannot find fonts: the fontconfig library lacks functions it should have\n");
            return nullptr;
        }
        return &loaded;
    }();
    return library;
}

} // namespace gfx
