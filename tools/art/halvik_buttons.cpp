#include "art/halvik_buttons.h"

#include "art/effects.h"
#include "art/shapes.h"
#include "art/text.h"

#include <cmath>

namespace art {
namespace {

constexpr int button_height = 25;
constexpr int shown_height = 24; // the buttons are 24 high on the form

struct Palette {
    Color face_top, face_bottom; // the face's gentle gradient
    Color outer_light, inner_light, inner_dark, outer_dark;
    Color ink;    // arrow or letters
    Color shadow; // drawn under the ink, offset
    int shadow_dx, shadow_dy;
    bool sunken;
};

Palette palette_for(ButtonState state)
{
    switch (state) {
    case ButtonState::Normal:
        return {hex(0xf03a24),
                hex(0xc40c08),
                hex(0xffc0b0),
                hex(0xff6a50),
                hex(0x8a0000),
                hex(0x280000),
                hex(0x000000),
                hex(0xff8a70),
                1,
                1,
                false};
    case ButtonState::Disabled:
        return {hex(0xcacaca),
                hex(0xb4b4b4),
                hex(0xffffff),
                hex(0xdedede),
                hex(0x8a8a8a),
                hex(0x404040),
                hex(0x7a7a7a),
                hex(0xf4f4f4),
                1,
                1,
                false};
    case ButtonState::Pressed: break;
    }
    return {hex(0xffa020),
            hex(0xf07000),
            hex(0x502000),
            hex(0xa04a00),
            hex(0xffb860),
            hex(0xffe0a0),
            hex(0xffff00),
            hex(0x000000),
            1,
            1,
            true};
}

// Face and two-pixel bevel: light on the top and left, dark on the bottom and right
// (the other way round when sunken). The hidden last row repeats the bottom edge. At
// scale k every pixel of the bevel is k x k; the face's gradient stays smooth.
Image bevelled_face(int w, const Palette& p, int k)
{
    Image img(w * k, button_height * k);
    const int h = shown_height;
    for (int dy = 0; dy < button_height * k; ++dy)
        for (int dx = 0; dx < w * k; ++dx) {
            const int x = dx / k, y = dy / k;
            int yy = std::min(y, h - 1);
            const double fine_y = std::min((dy + 0.5) / k - 0.5, h - 1.0);
            Color c = mix(p.face_top, p.face_bottom, (fine_y - 2) / double(h - 5));
            bool top_left_outer = (yy == 0 || x == 0) && !(x == w - 1 || yy == h - 1);
            bool top_left_inner = (yy == 1 || x == 1) && x < w - 2 && yy < h - 2 && x >= 1 && yy >= 1;
            bool bottom_right_outer = x == w - 1 || yy == h - 1;
            bool bottom_right_inner = (x == w - 2 || yy == h - 2) && x >= 1 && yy >= 1;
            if (bottom_right_outer)
                c = p.outer_dark;
            else if (top_left_outer)
                c = p.outer_light;
            else if (bottom_right_inner)
                c = p.inner_dark;
            else if (top_left_inner)
                c = p.inner_light;
            img.at(dx, dy) = c;
        }
    return img;
}

void ink(Image& img, const Mask& shape, const Palette& p, int k)
{
    img.paint(shift(shape, p.shadow_dx * k, p.shadow_dy * k), p.shadow);
    img.paint(shape, p.ink);
}

} // namespace

Image arrow_button(bool points_left, ButtonState state, int k)
{
    const int w = 33;
    Palette p = palette_for(state);
    Image img = bevelled_face(w, p, k);
    double push = p.sunken ? 1 : 0; // a pressed button's picture moves down and right
    double cx = w / 2.0 + push - 0.5, cy = shown_height / 2.0 + push;
    // Head: a triangle 9 wide and 14 high; shaft: 8 long and 6 high.
    Mask arrow = fill_sampled(w * k, button_height * k, 6, [&](double fx, double fy) {
        const double x = fx / k, y = fy / k;
        double u = (points_left ? x - cx : cx - x) + 8.5, v = std::abs(y - cy);
        bool head = u >= 0 && u <= 9 && v <= u * 7.0 / 9.0;
        bool shaft = u > 8 && u <= 17 && v <= 3;
        return head || shaft;
    });
    ink(img, arrow, p, k);
    return img;
}

Image word_button(std::u32string_view word, ButtonState state, int k)
{
    const int w = 73;
    Palette p = palette_for(state);
    Image img = bevelled_face(w, p, k);
    TextStyle style;
    style.family = "Liberation Sans";
    style.weight = 700;
    style.em = 15 * k;
    // Long words are condensed to keep clear of the bevel.
    const double room = (w - 9) * k;
    double natural = text_width(word, style);
    if (natural > room) style.condense = room / natural;
    int push = p.sunken ? 1 : 0;
    Mask letters =
        text_mask_centred(w * k, button_height * k, word, style, (w / 2.0 + push - 0.5) * k, (17 + push) * k);
    ink(img, letters, p, k);
    return img;
}

} // namespace art
