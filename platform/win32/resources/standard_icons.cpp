// The standard icons and cursors, drawn from simple shapes at each size with smooth edges.
#include "win32/resources/icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace win32 {

namespace {

using rc::IconImage;

// A shape in unit coordinates (0..1 across the icon).
using Shape = std::function<bool(double x, double y)>;

// One filled shape and its colour; later layers paint over earlier ones.
struct Layer {
    Shape shape;
    gfx::Pixel color;
};

Shape circle(double cx, double cy, double r)
{
    // Points on the edge count as inside.
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape box(double l, double t, double r, double b)
{
    return [=](double x, double y) { return x >= l && x <= r && y >= t && y <= b; };
}

Shape polygon(std::vector<std::array<double, 2>> pts)
{
    return [pts = std::move(pts)](double x, double y) {
        bool in = false;
        // Even-odd crossing test: a horizontal ray from (x, y) toggles in at each edge it crosses,
        // and j trails i so the last edge closes the polygon.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            auto [xi, yi] = pts[i];
            auto [xj, yj] = pts[j];
            // The first test skips horizontal edges, so the division never sees yi equal to yj.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}

// Within half a width w of the segment (x0, y0)-(x1, y1).
Shape stroke(double x0, double y0, double x1, double y1, double w)
{
    return [=](double x, double y) {
        double dx = x1 - x0, dy = y1 - y0;
        // t is the point's projection onto the segment, clamped to 0..1 so the ends are rounded
        // caps rather than an endless line.
        double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        double ex = x0 + t * dx - x, ey = y0 + t * dy - y;
        // w is a full width: a point counts when its distance from the segment is at most w / 2.
        return ex * ex + ey * ey <= w * w / 4;
    };
}

// The band between radii r0 and r1, kept only where keep is true.
Shape ring(double cx, double cy, double r0, double r1, Shape keep)
{
    return [=](double x, double y) {
        double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 >= r0 * r0 && d2 <= r1 * r1 && keep(x, y);
    };
}

Shape any(std::vector<Shape> parts)
{
    return [parts = std::move(parts)](double x, double y) {
        return std::any_of(parts.begin(), parts.end(), [&](const Shape& s) { return s(x, y); });
    };
}

// Paints the layers in order with 4 x 4 samples per pixel.
IconImage render(int size, const std::vector<Layer>& layers)
{
    constexpr int kSamples = 4;
    IconImage image{gfx::Surface(size, size), std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size))};
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Sample centres sit at (s + 0.5) / 4 inside the pixel, then scale to 0..1; at
                    // size 32 the first sample of pixel 0 is at 0.125 / 32.
                    double x = (px + (sx + 0.5) / kSamples) / size, y = (py + (sy + 0.5) / kSamples) / size;
                    const Layer* top = nullptr;
                    // The last matching layer wins, so list order is painting order.
                    for (const auto& layer : layers)
                        if (layer.shape(x, y)) top = &layer;
                    if (!top) continue;
                    r += (top->color >> 16) & 255;
                    g += (top->color >> 8) & 255;
                    b += top->color & 255;
                    covered += 1;
                }
            std::size_t i = std::size_t(py) * std::size_t(size) + std::size_t(px);
            // The covered fraction becomes alpha: 8 of 16 samples give 128.
            image.alpha[i] = std::uint8_t(std::lround(255 * covered / (kSamples * kSamples)));
            // Uncovered pixels keep the surface's initial colour with alpha 0.
            if (covered > 0)
                image.color.set(px, py,
                                gfx::rgb(int(std::lround(r / covered)), int(std::lround(g / covered)),
                                         int(std::lround(b / covered))));
        }
    return image;
}

constexpr gfx::Pixel kWhite = gfx::rgb(255, 255, 255), kBlack = gfx::rgb(0, 0, 0);

std::vector<Layer> application_icon()
{
    return {{box(0.06, 0.12, 0.94, 0.88), gfx::rgb(64, 64, 64)},
            {box(0.09, 0.15, 0.91, 0.85), kWhite},
            {box(0.09, 0.15, 0.91, 0.32), gfx::rgb(0, 0, 168)}};
}

std::vector<Layer> information_icon()
{
    return {{circle(0.5, 0.5, 0.47), gfx::rgb(24, 80, 200)},
            {any({circle(0.5, 0.27, 0.075), box(0.43, 0.41, 0.57, 0.79)}), kWhite}};
}

std::vector<Layer> warning_icon()
{
    return {{polygon({{0.5, 0.04}, {0.97, 0.92}, {0.03, 0.92}}), gfx::rgb(96, 72, 0)},
            {polygon({{0.5, 0.1}, {0.91, 0.88}, {0.09, 0.88}}), gfx::rgb(250, 200, 30)},
            {any({box(0.45, 0.33, 0.55, 0.65), circle(0.5, 0.76, 0.06)}), kBlack}};
}

std::vector<Layer> error_icon()
{
    return {{circle(0.5, 0.5, 0.47), gfx::rgb(208, 32, 32)},
            {any({stroke(0.32, 0.32, 0.68, 0.68, 0.13), stroke(0.68, 0.32, 0.32, 0.68, 0.13)}), kWhite}};
}

std::vector<Layer> question_icon()
{
    // The hook keeps the ring's upper half and its right side below the centre, leaving the lower
    // left open.
    Shape hook = ring(0.5, 0.37, 0.09, 0.19, [](double x, double y) { return y < 0.37 || x > 0.5; });
    return {{circle(0.5, 0.5, 0.47), gfx::rgb(24, 80, 200)},
            {any({hook, box(0.44, 0.5, 0.56, 0.64), circle(0.5, 0.77, 0.065)}), kWhite}};
}

std::vector<std::array<double, 2>> arrow_outline()
{
    return {{0.05, 0.02}, {0.05, 0.74}, {0.22, 0.58}, {0.34, 0.86}, {0.45, 0.81}, {0.33, 0.54}, {0.56, 0.54}};
}

std::vector<Layer> arrow_cursor()
{
    // A black arrow inside a white rim: the rim is the outline, the body the outline pulled inwards.
    auto outline = arrow_outline();
    std::vector<std::array<double, 2>> inner;
    // Each outline point is scaled by 0.82 and 0.84 from the tip and shifted, so the black body
    // sits inside the white rim.
    for (auto [x, y] : outline) inner.push_back({0.11 + (x - 0.05) * 0.82, 0.1 + (y - 0.02) * 0.84});
    return {{polygon(outline), kWhite}, {polygon(inner), kBlack}};
}

std::vector<Layer> i_beam_cursor()
{
    return {{any({box(0.46, 0.12, 0.54, 0.88), box(0.34, 0.1, 0.66, 0.16), box(0.34, 0.84, 0.66, 0.9)}), kBlack}};
}

std::vector<IconImage> at_sizes(const std::vector<Layer>& layers, std::initializer_list<int> sizes)
{
    std::vector<IconImage> images;
    for (int s : sizes) images.push_back(render(s, layers));
    return images;
}

} // namespace

HICON StandardIcon(WORD id)
{
    static std::mutex mutex;
    static std::map<WORD, HICON> made;
    std::lock_guard guard(mutex);
    // Each id is drawn into one handle and reused, so repeated loads compare equal.
    if (auto it = made.find(id); it != made.end()) return it->second;
    std::vector<Layer> layers;
    switch (id) {
    case 32512: layers = application_icon(); break;
    case 32513: layers = error_icon(); break;
    case 32514: layers = question_icon(); break;
    case 32515: layers = warning_icon(); break;
    case 32516: layers = information_icon(); break;
    // Other ids give nullptr and are not cached.
    default: return nullptr;
    }
    // The layers are copied into the generator, which renders only when IconImageOf first asks;
    // sizes 32, 16 and 64 then serve requests by nearest width.
    return made[id] = MakeDrawnIcon([layers] { return at_sizes(layers, {32, 16, 64}); }); // 64: for dense screens
}

HCURSOR StandardCursor(WORD id)
{
    static std::mutex mutex;
    static std::map<WORD, HCURSOR> made;
    std::lock_guard guard(mutex);
    if (auto it = made.find(id); it != made.end()) return it->second;
    switch (id) {
    // Cursors are flagged and carry a hotspot in pixels of their 32-pixel image.
    case 32512: return made[id] = MakeDrawnIcon([] { return at_sizes(arrow_cursor(), {32}); }, true, {2, 1});
    case 32513: return made[id] = MakeDrawnIcon([] { return at_sizes(i_beam_cursor(), {32}); }, true, {16, 16});
    default: return nullptr;
    }
}

} // namespace win32
