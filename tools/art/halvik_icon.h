#pragma once
// The test's form icon: a green rounded shape in an olive bowl with a dark red rim, on black,
// in the sixteen-colour look.
#include "art/image.h"

namespace art {

Image halvik_icon(); // 32 x 32, opaque

} // namespace art
