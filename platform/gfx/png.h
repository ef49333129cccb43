#pragma once
// PNG output of a surface, so tests and people can look at pixels.
#include "gfx/surface.h"

#include <string>
#include <vector>

namespace gfx {

// 8-bit PNG bytes of the surface: RGB, or RGBA when alpha is given (one byte per pixel,
// rows from the top). An empty surface gives an empty vector (PNG has no 0x0 image).
std::vector<unsigned char> encode_png(const Surface& surface, const unsigned char* alpha = nullptr);
// Writes the surface as a PNG file; false when it is empty or the file cannot be written.
bool write_png(const Surface& surface, const std::string& path, const unsigned char* alpha = nullptr);

} // namespace gfx
