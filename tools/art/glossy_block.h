#pragma once
// A glossy game block: rounded, lit from the top left, with a glass highlight.
#include "art/image.h"

namespace art {

struct BlockColors {
    Color face; // the block's colour
    Color rim;  // its outline, darker
};

// Draws the block into the box [left, left + size) x [top, top + size) of img, with an
// outline `rim` pixels wide (wider for large icons, so the outline still reads).
void draw_glossy_block(Image& img, double left, double top, double size, BlockColors colors, double rim = 1.0);

} // namespace art
