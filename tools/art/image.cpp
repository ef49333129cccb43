/*
 * Numeric helpers and the Mask and Image methods the generators draw with: masks are sampled with
 * edge clamping or bilinear weights, colours are layered by blend in straight alpha, and to_pixels
 * turns the doubles into 8-bit channels at the end.
 */
#include "art/image.h"

#include <algorithm>
#include <cmath>

namespace art {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

double smoothstep(double e0, double e1, double x)
{
    double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Color mix(Color a, Color b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

std::uint32_t to_pixel(Color c)
{
    auto ch = [](double v) { return std::uint32_t(std::lround(clamp01(v) * 255.0)); };
    return ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

// Stops must be non-empty and increasing; t is already past stop i - 1 when stop i is checked, so
// a repeated position never divides by zero.
Color ramp(const std::vector<Stop>& stops, double t)
{
    if (t <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
            double u = (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
            return mix(stops[i - 1].color, stops[i].color, u);
        }
    return stops.back().color;
}

double Mask::clamped(int x, int y) const { return at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); }

// The half-pixel shift makes pixel centres exact: x = 1.0 becomes 0.5, so pixels 0 and 1 weigh
// half each.
double Mask::bilinear(double x, double y) const
{
    x -= 0.5;
    y -= 0.5;
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = x - x0, fy = y - y0;
    double top = clamped(x0, y0) * (1 - fx) + clamped(x0 + 1, y0) * fx;
    double bottom = clamped(x0, y0 + 1) * (1 - fx) + clamped(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

Image::Image(int w, int h, Color fill, double a)
    : width(w), height(h), px(std::size_t(w) * std::size_t(h), fill), alpha(std::size_t(w) * std::size_t(h), a)
{
}

// out = a + da(1 - a), and each colour is weighted by its share of out, so red at a = 0.5 over
// opaque black gives out = 1 and half red.
void Image::blend(int x, int y, Color c, double a)
{
    if (x < 0 || y < 0 || x >= width || y >= height || a <= 0) return;
    a = std::min(a, 1.0);
    double& da = alpha_at(x, y);
    Color& d = at(x, y);
    double out = a + da * (1 - a);
    if (out <= 0) return;
    double keep = da * (1 - a) / out, put = a / out;
    d = {d.r * keep + c.r * put, d.g * keep + c.g * put, d.b * keep + c.b * put};
    da = out;
}

void Image::paint(const Mask& m, Color c, double opacity, int dx, int dy)
{
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (double a = m.at(x, y) * opacity; a > 0) blend(x + dx, y + dy, c, a);
}

Pixels to_pixels(const Image& img, bool keep_alpha)
{
    Pixels out{img.width, img.height, {}, {}};
    out.rgb.reserve(img.px.size());
    for (const Color& c : img.px) out.rgb.push_back(to_pixel(c));
    // Without keep_alpha the alpha vector stays empty, which the writers take as an opaque
    // picture.
    if (keep_alpha)
        for (double a : img.alpha) out.alpha.push_back(std::uint8_t(std::lround(clamp01(a) * 255.0)));
    return out;
}

} // namespace art
