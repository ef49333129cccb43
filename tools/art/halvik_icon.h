#pragma once
// The test's form icon: a green rounded shape in an olive bowl with a dark red rim, on black,
// in the sixteen-colour look.
#include "art/image.h"

namespace art {

// size x size, opaque: 32 is the forms' icon, the other sizes the desktop's, each drawn
// afresh with the same shapes.
Image halvik_icon(int size);

} // namespace art
