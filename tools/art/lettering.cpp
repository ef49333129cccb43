/*
 * Paints letters in layers, back to front: an offset, blurred shadow of the outline, the outline,
 * the fill, then white and black bevel tints. The letter mask must be the image's size, since the
 * bevel masks are built at that size and indexed together with it.
 */
#include "art/lettering.h"

#include "art/effects.h"

#include <algorithm>

namespace art {

void paint_letters(Image& img, const Mask& letters, const LetterLook& look)
{
    Mask outline = look.outline_width > 0 ? dilate(letters, look.outline_width) : letters;
    if (look.shadow_opacity > 0)
        img.paint(blur(shift(outline, look.shadow_dx, look.shadow_dy), look.shadow_blur), look.shadow,
                  look.shadow_opacity);
    if (look.outline_width > 0) img.paint(outline, look.outline);
    img.paint_with(letters, look.fill);
    if (look.bevel <= 0) return;
    // The bevel: the slope of the softened letter shapes, lit from the top left.
    Mask slope = emboss(blur(letters, 1.2 * look.scale), -1, -1.3);
    Mask light(img.width, img.height), dark(img.width, img.height);
    // The signed slope splits into light where it faces the top left and dark elsewhere, each
    // limited to the letters' coverage.
    for (std::size_t i = 0; i < slope.v.size(); ++i) {
        double s = slope.v[i] * 2.2 * look.bevel * look.scale;
        light.v[i] = clamp01(s) * letters.v[i];
        dark.v[i] = clamp01(-s) * letters.v[i];
    }
    img.paint(light, hex(0xffffff), 0.85);
    img.paint(dark, hex(0x000000), 0.5);
}

void darken_around(Image& img, const Mask& letters, double radius, double strength)
{
    Mask halo = blur(dilate(letters, radius * 0.5), radius * 0.6);
    for (double& v : halo.v) v = clamp01(v * 1.6);
    img.paint(halo, hex(0x000000), strength);
}

std::function<Color(int, int)> vertical_gradient(std::vector<Stop> stops, double top, double bottom)
{
    return [stops = std::move(stops), top, bottom](int, int y) {
        return ramp(stops, clamp01((y + 0.5 - top) / (bottom - top)));
    };
}

} // namespace art
