#pragma once
// The classic sixteen-colour display palette, for pictures that should look like it.
#include "art/image.h"

namespace art {

Color nearest_of_16(Color c);
// Every pixel replaced by its nearest palette colour.
void quantize_16(Image& img);

} // namespace art
