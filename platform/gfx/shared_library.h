#pragma once
// Libraries loaded when first needed rather than at every start.
#include <initializer_list>
#include <utility>

namespace gfx {

// The library `soname` with each named function stored through its pointer; false when the
// library or any function is missing, which is said once on stderr as what cannot be done
// (`purpose`, e.g. "draw text").
bool LoadSharedLibrary(const char* soname, const char* purpose,
                       std::initializer_list<std::pair<const char*, void**>> functions);

} // namespace gfx
