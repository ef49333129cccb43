#pragma once
// A glossy game block: rounded, lit from the top left, with a glass highlight.
#include "art/image.h"

namespace art {

struct BlockColors {
    Color face; // the block's colour
    Color rim;  // its outline, darker
};

// Draws the block into the box [left, left + size) x [top, top + size) of img, with a rim
// `rim` pixels wide.
void draw_glossy_block(Image& img, double left, double top, double size, BlockColors colors, double rim = 1);

} // namespace art
