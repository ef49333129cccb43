#include "art/glint_pictures.h"

#include "art/effects.h"
#include "art/fur.h"
#include "art/glossy_block.h"
#include "art/lettering.h"
#include "art/shapes.h"
#include "art/text.h"

#include <cmath>

namespace art {
namespace {

constexpr std::uint32_t pelt_seed = 1130;

// Darker towards the edges, so the middle of the picture carries the eye.
void vignette(Image& img, double strength)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            double u = (x + 0.5) / img.width * 2 - 1, v = (y + 0.5) / img.height * 2 - 1;
            double d = std::sqrt(u * u * 0.8 + v * v * 0.8);
            img.blend(x, y, hex(0x200800), smoothstep(0.55, 1.35, d) * strength);
        }
}

} // namespace

// Everything below is laid out in the picture's own pixels; k of the drawn ones make one.
Image about_picture(int k)
{
    const int w = 200 * k, h = 200 * k;
    Image img = orange_fur(w, h, pelt_seed, 0, 0, k);
    vignette(img, 0.55);

    // The title: cool, prism-blue letters against the warm fur.
    TextStyle title;
    title.em = 50 * k;
    title.tracking = -1 * k;
    Mask prism = text_mask_centred(w, h, U"Prism", title, w / 2.0, 56 * k);
    Mask stacks = text_mask_centred(w, h, U"Stacks", title, w / 2.0, 104 * k);
    Mask words = maximum(prism, stacks);
    darken_around(img, words, 8 * k, 0.45);
    LetterLook look;
    look.scale = k;
    look.fill = [k](int, int py) {
        // Each line runs from ice white at the top through blue to violet at the baseline.
        const double y = (py + 0.5) / k - 0.5;
        double t = y < 62 ? (y - 20) / 38.0 : (y - 68) / 38.0;
        return ramp({{0.0, hex(0xe6fcff)}, {0.4, hex(0x55b4ff)}, {0.8, hex(0x2f50e0)}, {1.0, hex(0x5a28c0)}},
                    clamp01(t));
    };
    look.outline = hex(0x140628);
    look.outline_width = 2.0 * k;
    look.shadow_opacity = 0.75;
    look.shadow_blur = 2.0 * k;
    look.shadow_dx = 2 * k;
    look.shadow_dy = 3 * k;
    paint_letters(img, words, look);

    // A row of the game's blocks under the title.
    const BlockColors blocks[6] = {
        {hex(0xff5a00), hex(0x6a1800)}, {hex(0xfdf543), hex(0x8a5a00)}, {hex(0x20a42c), hex(0x0a3a10)},
        {hex(0x2175d9), hex(0x0a2a6a)}, {hex(0xe600b4), hex(0x5a0048)}, {hex(0x8eeee1), hex(0x1a6a6a)},
    };
    for (int i = 0; i < 6; ++i) draw_glossy_block(img, (45 + i * 18.5) * k, 116 * k, 16 * k, blocks[i], k);

    // Version, then the credit on a dark band at the bottom.
    TextStyle version;
    version.em = 20 * k;
    Mask ver = text_mask_centred(w, h, U"Version 1.2", version, w / 2.0, 158 * k);
    darken_around(img, ver, 5 * k, 0.4);
    LetterLook plain;
    plain.scale = k;
    plain.fill = vertical_gradient({{0.0, hex(0xffffff)}, {1.0, hex(0xffe2a8)}}, 142 * k, 158 * k);
    plain.outline = hex(0x2a0c00);
    plain.outline_width = 1.3 * k;
    plain.shadow_blur *= k;
    plain.shadow_dx = 1 * k;
    plain.shadow_dy = 2 * k;
    plain.bevel = 0.5;
    paint_letters(img, ver, plain);

    Mask band =
        fill_sdf(w, h, [k](double x, double y) { return sd_round_box(x, y, 6 * k, 174 * k, 194 * k, 194 * k, 6 * k); });
    img.paint(band, hex(0x1a0600), 0.6);
    TextStyle credit;
    credit.em = 10.5 * k;
    Mask cred = text_mask_centred(w, h, U"\u00a9 2026 The Prism Stacks team", credit, w / 2.0, 188 * k);
    img.paint(cred, hex(0xffe6c0));
    return img;
}

Image pause_picture(int k)
{
    const int w = 160 * k, h = 80 * k;
    Image img = orange_fur(w, h, pelt_seed, 230, 60, k);
    vignette(img, 0.45);
    TextStyle style;
    style.em = 42 * k;
    style.tracking = -0.5 * k;
    Mask word = text_mask_centred(w, h, U"Paused", style, w / 2.0, 55 * k);
    darken_around(img, word, 7 * k, 0.55);
    LetterLook look;
    look.scale = k;
    look.fill = vertical_gradient({{0.0, hex(0xffe680)}, {0.45, hex(0xffa020)}, {1.0, hex(0xe04a00)}}, 24 * k, 55 * k);
    look.outline = hex(0x2a0a00);
    look.outline_width = 2.0 * k;
    look.shadow_opacity = 0.8;
    look.shadow_blur = 2.0 * k;
    look.shadow_dx = 2 * k;
    look.shadow_dy = 3 * k;
    paint_letters(img, word, look);
    return img;
}

} // namespace art
