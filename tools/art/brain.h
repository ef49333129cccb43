#pragma once
// A line drawing of a brain seen from the left side: outline, folds, cerebellum and stem.
#include "art/image.h"

#include <cstdint>

namespace art {

// Stroke coverage of the drawing, centred at (cx, cy), about 2 rx wide and 2 ry high.
Mask brain_outline(int w, int h, double cx, double cy, double rx, double ry, double line_width, std::uint32_t seed);

} // namespace art
