#pragma once
// The game's two dialog pictures, both on the same orange pelt.
#include "art/image.h"

namespace art {

Image about_picture(); // bitmap 113, 200 x 200: title, version and credit
Image pause_picture(); // bitmap 123, 160 x 80: "Paused"

} // namespace art
