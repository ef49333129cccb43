/*
 * Builds the fur texture. fur_strands averages clumped per-pixel hash noise along a path traced
 * both ways from each pixel through a swirling flow field, then stretches the results to fill [0,
 * 1]. orange_fur adds broad fbm tufts over those strands and maps the sum through a colour ramp.
 * Every lookup happens in pelt coordinates, pixel / scale plus (ox, oy), so a larger scale redraws
 * the same pelt at a finer resolution.
 */
#include "art/fur.h"

#include "art/noise.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr double pi = std::numbers::pi;

// Hair lies mostly down and to the right, turning gently in broad swirls.
double flow_angle(double x, double y, std::uint32_t seed)
{
    // The base angle of 0.36 pi points down and right because y grows downwards; the centred fbm
    // turns it by up to 0.625 pi either way.
    return pi * 0.36 + (fbm(x / 70.0, y / 70.0, seed ^ 0x51u, 3) - 0.5) * pi * 1.25;
}

} // namespace

Mask fur_strands(int w, int h, std::uint32_t seed, double ox, double oy, int scale)
{
    // Fine grain: one random value per pixel drawn, slightly clumped.
    auto grain = [&](double x, double y) {
        int ix = int(std::floor(x * scale)), iy = int(std::floor(y * scale));
        double fine = unit_hash(ix, iy, seed);
        // Squaring pushes values towards 0, so bright grains are rarer.
        return fine * fine;
    };
    // At scale 2 this gives 22 steps of half a pelt pixel, which still reaches 11 pelt pixels each
    // way.
    const int steps = 11 * scale; // half the strand length: 11 pixels of the pelt
    const double step = 1.0 / scale;
    Mask out(w, h);
    double lo = 1e9, hi = -1e9;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0, weight = 0;
            for (int dir = -1; dir <= 1; dir += 2) {
                double px = (x + 0.5) * step + ox, py = (y + 0.5) * step + oy;
                // The backward walk starts at s = 0 and the forward walk at s = 1, so the centre
                // sample is counted once.
                for (int s = (dir < 0 ? 0 : 1); s <= steps; ++s) {
                    // The weight is 1 at the centre and falls towards 0 at s = steps + 1.
                    double k = 0.5 + 0.5 * std::cos(pi * s / (steps + 1)); // tapered ends
                    sum += k * grain(px, py);
                    weight += k;
                    double a = flow_angle(px, py, seed);
                    px += dir * std::cos(a) * step;
                    py += dir * std::sin(a) * step;
                }
            }
            double v = sum / weight;
            out.at(x, y) = v;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    // This stretches the lowest value to 0 and the highest to 1.
    for (double& v : out.v) v = (v - lo) / (hi - lo);
    return out;
}

Image orange_fur(int w, int h, std::uint32_t seed, double ox, double oy, int scale)
{
    Mask strands = fur_strands(w, h, seed, ox, oy, scale);
    const std::vector<Stop> colors = {
        {0.00, hex(0x4a1600)}, {0.30, hex(0x9c3a04)}, {0.55, hex(0xe0700e)},
        {0.78, hex(0xfaa22c)}, {1.00, hex(0xffe08a)},
    };
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Tufts: broad light and shade over the strands.
            double tuft =
                fbm(((x + 0.5) / scale - 0.5 + ox) / 28.0, ((y + 0.5) / scale - 0.5 + oy) / 28.0, seed ^ 0xabcu, 3);
            double t = strands.at(x, y) * 0.8 + (tuft - 0.5) * 0.7 + 0.12;
            // Contrast is raised by 1.25 around 0.5 before clamping for the ramp.
            t = clamp01(0.5 + (t - 0.5) * 1.25);
            img.at(x, y) = ramp(colors, t);
        }
    return img;
}

} // namespace art
