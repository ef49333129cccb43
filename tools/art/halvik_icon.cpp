#include "art/halvik_icon.h"

#include "art/palette16.h"
#include "art/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Ordered 4 x 4 dither in cells of `cell` pixels: true where a tone t in [0, 1] should take
// the lighter colour. Large icons use larger cells, so the pattern reads as the same texture.
bool dither_light(int x, int y, double t, int cell)
{
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return t * 16 > bayer[(y / cell) & 3][(x / cell) & 3] + 0.5;
}

bool in_ellipse(double x, double y, double ex, double ey, double ax, double ay)
{
    double u = (x - ex) / ax, v = (y - ey) / ay;
    return u * u + v * v <= 1;
}

} // namespace

Image halvik_icon(int size)
{
    const int n = size;
    // The shapes are designed on a 32-pixel grid.
    const double s = size / 32.0;
    const int cell = std::max(1, size / 64);
    Image img(n, n, hex(0x000000));
    const double cx = 16 * s, rim_y = 17 * s, rx = 14 * s, ry = 4 * s, depth = 11 * s;
    const double rim_x_width = 2.5 * s, rim_y_width = 2 * s;

    auto in_opening = [&](double x, double y) {
        return in_ellipse(x, y, cx, rim_y, rx - rim_x_width, ry - rim_y_width);
    };
    auto in_rim = [&](double x, double y) { return in_ellipse(x, y, cx, rim_y, rx, ry) && !in_opening(x, y); };
    const double ball_x = 16 * s, ball_y = 12 * s, ball_r = 8.5 * s;
    auto in_ball = [&](double x, double y) { return in_ellipse(x, y, ball_x, ball_y, ball_r, ball_r); };
    // The bowl: a rounded lower half hanging from the rim (a superellipse keeps its bottom full).
    auto bowl_shape = [&](double x, double y) {
        double u = std::abs(x - cx) / rx, v = (y - rim_y) / depth;
        return std::pow(u, 2.6) + std::pow(std::max(v, 0.0), 2.2);
    };
    // Inside the opening the bowl's front wall is not seen: there the ball or the dark inside shows.
    auto in_bowl = [&](double x, double y) { return y >= rim_y && bowl_shape(x, y) <= 1 && !in_opening(x, y); };

    // Back to front: the far half of the rim, the ball, the bowl, the near half of the rim.
    img.paint(fill_sampled(n, n, 4, [&](double x, double y) { return y < rim_y && in_rim(x, y); }), hex(0x800000));
    img.paint_with(fill_sampled(n, n, 4, in_ball), [&](int x, int y) {
        // Lit from the top left: a bright spot, then the body, dithered into shadow at the lower right.
        double dx = x + 0.5 - (ball_x - 3 * s), dy = y + 0.5 - (ball_y - 3.5 * s);
        if (std::hypot(dx, dy * 1.2) < 2.6 * s) return hex(0x00ff00);
        double t = 1 - clamp01((std::hypot(dx, dy) - 10.5 * s) / (3 * s));
        return dither_light(x, y, t, cell) ? hex(0x008000) : hex(0x000000);
    });
    img.paint_with(fill_sampled(n, n, 4, in_bowl), [&](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        double u = (px - cx) / rx, shape = bowl_shape(px, py);
        // A glint along the left flank, just inside the outline.
        if (u < -0.35 && shape > 0.45 && shape < 0.7 && py > rim_y + 2.5 * s) return hex(0xffff00);
        double t = 1 - clamp01((u + (py - rim_y) / depth * 0.9 - 0.4) / 0.9);
        return dither_light(x, y, t, cell) ? hex(0x808000) : hex(0x000000);
    });
    img.paint(fill_sampled(n, n, 4, [&](double x, double y) { return y >= rim_y && in_rim(x, y); }), hex(0x800000));
    quantize_16(img);
    return img;
}

} // namespace art
