#pragma once
// The orange, fur-like texture behind the game's title and pause pictures.
#include "art/image.h"

#include <cstdint>

namespace art {

// Strand brightness in [0, 1]: noise smeared along a slowly turning flow, the way hair lies.
// (ox, oy) shifts the pattern, so different pictures can show different parts of one pelt.
// At `scale` the pelt is the same, `scale` pixels to each of its pixels, with finer hairs.
Mask fur_strands(int w, int h, std::uint32_t seed, double ox = 0, double oy = 0, int scale = 1);
// The strands coloured from deep brown-orange through orange to pale gold.
Image orange_fur(int w, int h, std::uint32_t seed, double ox = 0, double oy = 0, int scale = 1);

} // namespace art
