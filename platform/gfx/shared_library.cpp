/*
 * Opens a shared library with dlopen and stores each named symbol through its pointer, reporting
 * the first failure on stderr.
 */
#include "gfx/shared_library.h"

#include <cstdio>

#include <dlfcn.h>

namespace gfx {

bool LoadSharedLibrary(const char* soname, const char* purpose,
                       std::initializer_list<std::pair<const char*, void**>> functions)
{
    // Kept for the process: what it makes keeps pointing into it.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "cannot %s: %s\n", purpose, dlerror());
        return false;
    }
    for (const auto& [name, pointer] : functions) {
        *pointer = dlsym(handle, name);
        // Pointers filled before a missing name stay filled.
        if (!*pointer) {
            std::fprintf(stderr, "cannot %s: %s has no %s\n", purpose, soname, name);
            return false;
        }
    }
    return true;
}

} // namespace gfx
