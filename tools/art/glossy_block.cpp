#include "art/glossy_block.h"

#include "art/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

void draw_glossy_block(Image& img, double left, double top, double size, BlockColors colors, double rim)
{
    double right = left + size, bottom = top + size;
    double radius = std::max(1.0, size * 0.2);
    Color light = mix(colors.face, hex(0xffffff), 0.3);
    Color shade = mix(colors.face, colors.rim, 0.35);

    Mask body = fill_sdf(img.width, img.height,
                         [&](double x, double y) { return sd_round_box(x, y, left, top, right, bottom, radius); });
    Mask face = fill_sdf(img.width, img.height, [&](double x, double y) {
        return sd_round_box(x, y, left + rim, top + rim, right - rim, bottom - rim, std::max(0.5, radius - rim));
    });
    // Outline first, then the face over it, light at the top and deeper towards the bottom.
    img.paint(body, colors.rim);
    img.paint_with(face, [&](int, int y) {
        double t = clamp01((y + 0.5 - top - rim) / (size - 2 * rim));
        return t < 0.5 ? mix(light, colors.face, t * 2) : mix(colors.face, shade, (t - 0.5) * 2);
    });

    // Glass highlight: a soft white lens over the upper half.
    Mask gloss = fill_sdf(img.width, img.height, [&](double x, double y) {
        return sd_ellipse(x, y, left + size * 0.5, top + size * 0.27, size * 0.34, size * 0.19);
    });
    img.paint_with(
        gloss, [&](int, int) { return hex(0xffffff); }, 0.45);
}

} // namespace art
