#include "art/glint_icon.h"

#include "art/glossy_block.h"
#include "art/sparkle.h"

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
    const bool small = size == 16;
    double block = small ? 5.0 : 10.0;
    double gap = small ? 0.0 : 1.0;
    double column = 3 * block + 2 * gap;
    double left = small ? 4 : 8, top = small ? 1 : (size - column) / 2;
    for (int i = 0; i < 3; ++i) draw_glossy_block(img, left, top + i * (block + gap), block, colors[i]);
    // The twinkle of a vanishing group beside the column.
    if (small)
        draw_sparkle(img, 12.5, 4.5, 3.5, hex(0xffa800));
    else
        draw_sparkle(img, 24.5, 9.5, 7.0, hex(0xffa800));
    return img;
}

} // namespace art
