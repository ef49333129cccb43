/*
 * Mask operations built from plain per-pixel loops: a separable Gaussian blur, a dilation with a
 * soft rim, a whole-pixel shift with zero fill, an emboss from central differences, and a
 * per-pixel maximum. Each returns a new mask the size of its input and leaves the input untouched.
 */
#include "art/effects.h"

#include <algorithm>
#include <cmath>

namespace art {

Mask blur(const Mask& m, double sigma)
{
    // The kernel reaches 3 sigma and at least 1 pixel; sigma 1.3 gives r = ceil(3.9) = 4, so 9
    // taps.
    int r = std::max(1, int(std::ceil(sigma * 3)));
    std::vector<double> k(std::size_t(2 * r + 1));
    double total = 0;
    for (int i = -r; i <= r; ++i) total += k[std::size_t(i + r)] = std::exp(-0.5 * i * i / (sigma * sigma));
    // Normalised weights sum to 1, so a flat mask stays flat after blurring.
    for (double& v : k) v /= total;
    Mask tmp(m.width, m.height), out(m.width, m.height);
    // A horizontal pass into tmp, then a vertical pass into out, equals the 2-D Gaussian at
    // 2(2r+1) reads per pixel instead of (2r+1)^2.
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            double s = 0;
            for (int i = -r; i <= r; ++i) s += k[std::size_t(i + r)] * m.clamped(x + i, y);
            tmp.at(x, y) = s;
        }
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            double s = 0;
            for (int i = -r; i <= r; ++i) s += k[std::size_t(i + r)] * tmp.clamped(x, y + i);
            out.at(x, y) = s;
        }
    return out;
}

Mask dilate(const Mask& m, double radius)
{
    int r = int(std::ceil(radius));
    Mask out(m.width, m.height);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            double best = 0;
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i) {
                    int sx = x + i, sy = y + j;
                    if (sx < 0 || sy < 0 || sx >= m.width || sy >= m.height) continue;
                    // Partial weight at the rim keeps the grown edge anti-aliased.
                    double w = clamp01(radius + 0.5 - std::hypot(i, j));
                    // With radius 2, offset (2, 1) lies 2.236 away, so it counts at weight 0.264.
                    best = std::max(best, m.at(sx, sy) * w);
                }
            out.at(x, y) = best;
        }
    return out;
}

Mask shift(const Mask& m, int dx, int dy)
{
    Mask out(m.width, m.height);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            // Reading from (x - dx, y - dy) moves content by (+dx, +dy); dx = 2 puts source column
            // 0 into column 2.
            int sx = x - dx, sy = y - dy;
            if (sx >= 0 && sy >= 0 && sx < m.width && sy < m.height) out.at(x, y) = m.at(sx, sy);
        }
    return out;
}

Mask emboss(const Mask& height, double lx, double ly)
{
    double len = std::hypot(lx, ly);
    lx /= len;
    ly /= len;
    Mask out(height.width, height.height);
    for (int y = 0; y < height.height; ++y)
        for (int x = 0; x < height.width; ++x) {
            // Halved central differences give the slope per pixel.
            double gx = (height.clamped(x + 1, y) - height.clamped(x - 1, y)) / 2;
            double gy = (height.clamped(x, y + 1) - height.clamped(x, y - 1)) / 2;
            // The light comes from (lx, ly): slopes rising towards it face it.
            out.at(x, y) = -(gx * lx + gy * ly);
        }
    return out;
}

template <class Op>
static Mask combine(const Mask& a, const Mask& b, Op op)
{
    Mask out(a.width, a.height);
    // The output takes a's size, so b must hold at least as many pixels as a.
    for (std::size_t i = 0; i < a.v.size(); ++i) out.v[i] = op(a.v[i], b.v[i]);
    return out;
}

Mask maximum(const Mask& a, const Mask& b)
{
    return combine(a, b, [](double p, double q) { return std::max(p, q); });
}

} // namespace art
