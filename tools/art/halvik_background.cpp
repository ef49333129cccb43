#include "art/halvik_background.h"

#include "art/brain.h"
#include "art/effects.h"
#include "art/noise.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>

namespace art {

Image halvik_background()
{
    const int w = 800, h = 601;
    Image img(w, h);

    // Smoky dark blue, deepest at the top left, sinking to black at the bottom right.
    const std::vector<Stop> sky = {
        {0.00, hex(0x0f2f78)},
        {0.35, hex(0x081c52)},
        {0.70, hex(0x030a22)},
        {1.00, hex(0x000000)},
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double wx = fbm(x / 260.0, y / 260.0, 11, 3), wy = fbm(x / 260.0 + 9.2, y / 260.0 + 3.7, 12, 3);
            double smoke = fbm(x / 150.0 + wx * 1.8, y / 150.0 + wy * 1.8, 13, 5);
            double t = (y / double(h)) * 0.75 + (x / double(w)) * 0.3 - 0.05;
            t += (smoke - 0.5) * 0.45;
            Color c = ramp(sky, clamp01(t));
            double grain = (unit_hash(x, y, 14) - 0.5) * 0.025;
            img.at(x, y) = {c.r + grain, c.g + grain, c.b + grain};
        }

    // The orange glow, low on the right behind the clock and the buttons, away from the
    // yellow and red texts that stand on the picture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double d = std::hypot((x - 715.0) / 330.0, (y - 585.0) / 250.0);
            double flicker = 0.85 + 0.3 * fbm(x / 90.0, y / 90.0, 15, 3);
            img.blend(x, y, hex(0xe85a10), clamp01(std::exp(-d * d * 2.4) * 0.7 * flicker));
            img.blend(x, y, hex(0xffa640), clamp01(std::exp(-d * d * 9.0) * 0.45 * flicker));
        }

    // IQ TEST in rows, pressed into the surface: only its light and shade edges show.
    TextStyle style;
    style.em = 30;
    style.tracking = 2;
    const int tile_w = int(std::ceil(text_width(U"IQ TEST", style))) + 8, tile_h = 40;
    Mask tile = text_mask(tile_w, tile_h, U"IQ TEST", style, 4, 31);
    Mask words(w, h);
    const int pitch_x = tile_w + 64, pitch_y = 60;
    for (int row = 0; row * pitch_y < h + tile_h; ++row)
        for (int col = -1; col * pitch_x < w; ++col) {
            int ox = col * pitch_x + (row % 2 ? pitch_x / 2 : 0) + 12, oy = row * pitch_y - 8;
            for (int y = 0; y < tile_h; ++y)
                for (int x = 0; x < tile_w; ++x) {
                    int px = ox + x, py = oy + y;
                    if (px >= 0 && py >= 0 && px < w && py < h)
                        words.at(px, py) = std::max(words.at(px, py), tile.at(x, y));
                }
        }
    Mask slope = emboss(blur(words, 1.3), -1, -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = slope.at(x, y) * 3.0;
            if (s > 0) img.blend(x, y, hex(0xa8c8ff), clamp01(s) * 0.13);
            if (s < 0) img.blend(x, y, hex(0x000000), clamp01(-s) * 0.3);
        }

    // The brain behind the item area: faint light lines with a soft halo.
    Mask brain = brain_outline(w, h, 318, 350, 250, 175, 2.2, 16);
    img.paint(blur(brain, 4.0), hex(0x5a8cff), 0.16);
    img.paint(brain, hex(0x8fb4ff), 0.17);
    return img;
}

} // namespace art
