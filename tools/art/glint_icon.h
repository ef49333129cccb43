#pragma once
// Icon 115 of the game: a short falling column of three glossy blocks, on transparency.
#include "art/image.h"

namespace art {

// Drawn afresh for every size: 16 and 32 are the program's icon resource, the others
// the desktop's icon sizes.
Image glint_icon(int size);

} // namespace art
