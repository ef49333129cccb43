#pragma once
// Winding stripes of even width, the pattern of brain folds and brain coral: noise grown
// into a Turing pattern by repeated short-range excitation and longer-range inhibition.
#include "art/image.h"

#include <cstdint>

namespace art {

// Values in [-1, 1]; the stripes' borders are the zero crossings, about `spacing` pixels apart.
Mask labyrinth(int w, int h, double spacing, std::uint32_t seed, int rounds = 24);

} // namespace art
