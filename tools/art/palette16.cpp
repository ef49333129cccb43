/*
 * Maps each colour to the sixteen-colour palette by squared distance weighted most toward green,
 * then red, and applies that to a whole image.
 */
#include "art/palette16.h"

namespace art {

Color nearest_of_16(Color c)
{
    static const std::uint32_t palette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
        0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
    };
    Color best{};
    double best_d = 1e9;
    for (std::uint32_t v : palette) {
        Color p = hex(v);
        double dr = p.r - c.r, dg = p.g - c.g, db = p.b - c.b;
        double d = 0.3 * dr * dr + 0.59 * dg * dg + 0.11 * db * db;
        // Strict less keeps the earlier palette entry on a tie.
        if (d < best_d) {
            best_d = d;
            best = p;
        }
    }
    return best;
}

void quantize_16(Image& img)
{
    for (Color& c : img.px) c = nearest_of_16(c);
}

} // namespace art
