#pragma once
// PNG output of a surface, so tests and people can look at pixels.
#include "gfx/surface.h"

#include <string>
#include <vector>

namespace gfx {

// 8-bit RGB PNG bytes of the surface. An empty surface gives an empty vector (PNG has no 0x0 image).
std::vector<unsigned char> encode_png(const Surface& surface);
// Writes the surface as a PNG file; false when it is empty or the file cannot be written.
bool write_png(const Surface& surface, const std::string& path);

} // namespace gfx
