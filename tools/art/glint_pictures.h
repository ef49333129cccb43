#pragma once
// The game's two dialog pictures, both on the same orange pelt.
#include "art/image.h"

namespace art {

// At `scale` the same pictures drawn that many times larger, for dense screens.
Image about_picture(int scale = 1); // bitmap 113, 200 x 200: title, version and credit
Image pause_picture(int scale = 1); // bitmap 123, 160 x 80: "Paused"

} // namespace art
