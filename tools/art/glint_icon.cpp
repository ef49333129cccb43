#include "art/glint_icon.h"

#include "art/glossy_block.h"
#include "art/sparkle.h"

#include <algorithm>
#include <cmath>

namespace art {

Image glint_icon(int size)
{
    Image img(size, size, {}, 0.0);
    // Block colours from the game's own palette: orange-red, yellow, blue.
    const BlockColors colors[3] = {
        {hex(0xff5a00), hex(0x7a1e00)},
        {hex(0xfdf543), hex(0x9a6a00)},
        {hex(0x2f86ee), hex(0x0a2a6a)},
    };
    // Whole pixels for the blocks, so their edges stay crisp at every size; below 32 the
    // blocks touch, as there is no room for a gap.
    const int gap = size / 32;
    const int block = (size - std::max(1, 2 * gap)) / 3;
    const int column = 3 * block + 2 * gap;
    const double left = size / 4, top = (size - column + 1) / 2;
    const double rim = std::max(1.0, block / 10.0);
    for (int i = 0; i < 3; ++i) draw_glossy_block(img, left, top + i * (block + gap), block, colors[i], rim);
    // The twinkle of a vanishing group beside the column.
    const double scale = size / 32.0;
    draw_sparkle(img, std::floor(24.5 * scale) + 0.5, std::floor(9.5 * scale) + 0.5, 7.0 * scale, hex(0xffa800));
    return img;
}

} // namespace art
