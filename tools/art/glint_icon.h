#pragma once
// Icon 115 of the game: a short falling column of three glossy blocks, on transparency.
#include "art/image.h"

namespace art {

Image glint_icon(int size); // size 32 or 16

} // namespace art
