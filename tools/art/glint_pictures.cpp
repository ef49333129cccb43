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

Image about_picture()
{
    const int w = 200, h = 200;
    Image img = orange_fur(w, h, pelt_seed);
    vignette(img, 0.55);

    // The title: cool, prism-blue letters against the warm fur.
    TextStyle title;
    title.em = 50;
    title.tracking = -1;
    Mask prism = text_mask_centred(w, h, U"Prism", title, w / 2.0, 56);
    Mask stacks = text_mask_centred(w, h, U"Stacks", title, w / 2.0, 104);
    Mask words = maximum(prism, stacks);
    darken_around(img, words, 8, 0.45);
    LetterLook look;
    look.fill = [](int, int y) {
        // Each line runs from ice white at the top through blue to violet at the baseline.
        double t = y < 62 ? (y - 20) / 38.0 : (y - 68) / 38.0;
        return ramp({{0.0, hex(0xe6fcff)}, {0.4, hex(0x55b4ff)}, {0.8, hex(0x2f50e0)}, {1.0, hex(0x5a28c0)}},
                    clamp01(t));
    };
    look.outline = hex(0x140628);
    look.outline_width = 2.0;
    look.shadow_opacity = 0.75;
    look.shadow_blur = 2.0;
    look.shadow_dx = 2;
    look.shadow_dy = 3;
    paint_letters(img, words, look);

    // A row of the game's blocks under the title.
    const BlockColors blocks[6] = {
        {hex(0xff5a00), hex(0x6a1800)}, {hex(0xfdf543), hex(0x8a5a00)}, {hex(0x20a42c), hex(0x0a3a10)},
        {hex(0x2175d9), hex(0x0a2a6a)}, {hex(0xe600b4), hex(0x5a0048)}, {hex(0x8eeee1), hex(0x1a6a6a)},
    };
    for (int i = 0; i < 6; ++i) draw_glossy_block(img, 45 + i * 18.5, 116, 16, blocks[i]);

    // Version, then the credit on a dark band at the bottom.
    TextStyle version;
    version.em = 20;
    Mask ver = text_mask_centred(w, h, U"Version 1.2", version, w / 2.0, 158);
    darken_around(img, ver, 5, 0.4);
    LetterLook plain;
    plain.fill = vertical_gradient({{0.0, hex(0xffffff)}, {1.0, hex(0xffe2a8)}}, 142, 158);
    plain.outline = hex(0x2a0c00);
    plain.outline_width = 1.3;
    plain.shadow_dx = 1;
    plain.shadow_dy = 2;
    plain.bevel = 0.5;
    paint_letters(img, ver, plain);

    Mask band = fill_sdf(w, h, [](double x, double y) { return sd_round_box(x, y, 6, 174, 194, 194, 6); });
    img.paint(band, hex(0x1a0600), 0.6);
    TextStyle credit;
    credit.em = 10.5;
    Mask cred = text_mask_centred(w, h, U"\u00a9 2026 The Prism Stacks team", credit, w / 2.0, 188);
    img.paint(cred, hex(0xffe6c0));
    return img;
}

Image pause_picture()
{
    const int w = 160, h = 80;
    Image img = orange_fur(w, h, pelt_seed, 230, 60);
    vignette(img, 0.45);
    TextStyle style;
    style.em = 42;
    style.tracking = -0.5;
    Mask word = text_mask_centred(w, h, U"Paused", style, w / 2.0, 55);
    darken_around(img, word, 7, 0.55);
    LetterLook look;
    look.fill = vertical_gradient({{0.0, hex(0xffe680)}, {0.45, hex(0xffa020)}, {1.0, hex(0xe04a00)}}, 24, 55);
    look.outline = hex(0x2a0a00);
    look.outline_width = 2.0;
    look.shadow_opacity = 0.8;
    look.shadow_blur = 2.0;
    look.shadow_dx = 2;
    look.shadow_dy = 3;
    paint_letters(img, word, look);
    return img;
}

} // namespace art
