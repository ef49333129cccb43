#pragma once
// A four-pointed twinkle, the flash of blocks that vanish.
#include "art/image.h"

namespace art {

void draw_sparkle(Image& img, double cx, double cy, double radius, Color glow);

} // namespace art
