#pragma once
// Working pictures of the generators: colours and coverage in doubles, so layers blend
// smoothly; they become 0x00RRGGBB pixels only at the end.
#include <cstdint>
#include <vector>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0;
};

// From 0xRRGGBB.
constexpr Color hex(std::uint32_t v)
{
    return {double(v >> 16 & 255) / 255.0, double(v >> 8 & 255) / 255.0, double(v & 255) / 255.0};
}
Color mix(Color a, Color b, double t);
std::uint32_t to_pixel(Color c); // rounded and clamped 0x00RRGGBB

double clamp01(double v);
double smoothstep(double e0, double e1, double x);

// A colour ramp: stops at increasing positions in [0, 1].
struct Stop {
    double at;
    Color color;
};
Color ramp(const std::vector<Stop>& stops, double t);

// One channel: coverage, height or any scalar field.
struct Mask {
    int width = 0, height = 0;
    std::vector<double> v;

    Mask() = default;
    Mask(int w, int h, double fill = 0) : width(w), height(h), v(std::size_t(w) * std::size_t(h), fill) {}
    double& at(int x, int y) { return v[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    double at(int x, int y) const { return v[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    double clamped(int x, int y) const;        // edge pixels repeat outside
    double bilinear(double x, double y) const; // pixel centres at integer + 0.5
};

// Colour with straight alpha; opaque unless something makes it transparent.
struct Image {
    int width = 0, height = 0;
    std::vector<Color> px;
    std::vector<double> alpha;

    Image() = default;
    Image(int w, int h, Color fill = {}, double a = 1.0);
    Color& at(int x, int y) { return px[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    Color at(int x, int y) const { return px[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    double& alpha_at(int x, int y) { return alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }

    // Porter-Duff "over" of one colour at coverage a.
    void blend(int x, int y, Color c, double a);
    // The mask's coverage times opacity, placed with its top left at (dx, dy).
    void paint(const Mask& m, Color c, double opacity = 1.0, int dx = 0, int dy = 0);
    template <class ColorAt>
    void paint_with(const Mask& m, ColorAt color_at, double opacity = 1.0)
    {
        for (int y = 0; y < height && y < m.height; ++y)
            for (int x = 0; x < width && x < m.width; ++x)
                if (double a = m.at(x, y) * opacity; a > 0) blend(x, y, color_at(x, y), a);
    }
};

// The final form: 0x00RRGGBB pixels and 0..255 alpha.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
    std::vector<std::uint8_t> alpha; // empty when opaque
};
Pixels to_pixels(const Image& img, bool keep_alpha);

} // namespace art
