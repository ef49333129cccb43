#include "gfx/line.h"

#include "gfx/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace gfx {

namespace {

// Open interval of x on one scanline.
struct Span {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    bool empty() const { return !(lo < hi); }
    void unite(const Span& o)
    {
        if (o.empty()) return;
        lo = std::min(lo, o.lo);
        hi = std::max(hi, o.hi);
    }
};

// The x with lower < k*x + m < upper.
Span solve(double k, double m, double lower, double upper)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (k == 0) return (m > lower && m < upper) ? Span{-inf, inf} : Span{};
    double a = (lower - m) / k, b = (upper - m) / k;
    return {std::min(a, b), std::max(a, b)};
}

Span intersect(const Span& a, const Span& b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

} // namespace

void draw_thin_line(Surface& dst, const Region& clip, Point a, Point b, Pixel color)
{
    if (a == b) return;
    if (a.y == b.y) {
        int x0 = a.x < b.x ? a.x : b.x + 1, x1 = a.x < b.x ? b.x : a.x + 1;
        fill_rect(dst, clip, {x0, a.y, x1, a.y + 1}, color);
        return;
    }
    if (a.x == b.x) {
        int y0 = a.y < b.y ? a.y : b.y + 1, y1 = a.y < b.y ? b.y : a.y + 1;
        fill_rect(dst, clip, {a.x, y0, a.x + 1, y1}, color);
        return;
    }
    // Bresenham; the whole line's box is damaged once at the end.
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    Point p = a;
    const Rect bounds = dst.bounds();
    while (p != b) {
        if (bounds.contains(p) && clip.contains(p)) dst.set(p.x, p.y, color);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
    }
    dst.damage(Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1});
}

void draw_wide_line(Surface& dst, const Region& clip, Point a, Point b, int width, Pixel color)
{
    if (width <= 1) {
        draw_thin_line(dst, clip, a, b, color);
        return;
    }
    const double r = width / 2.0;
    const double o = (width % 2) ? 0.5 : 0.0;
    const double ax = a.x + o, ay = a.y + o, bx = b.x + o, by = b.y + o;
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, len = std::sqrt(len2);

    const int top = std::max(0, int(std::floor(std::min(ay, by) - r)));
    const int bottom = std::min(dst.height(), int(std::ceil(std::max(ay, by) + r)) + 1);
    for (int y = top; y < bottom; ++y) {
        const double py = y + 0.5;
        Span covered;
        for (auto [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) { // the round ends
            double h = r * r - (py - cy) * (py - cy);
            if (h > 0) covered.unite({cx - std::sqrt(h), cx + std::sqrt(h)});
        }
        if (len2 > 0) {
            // Between the ends: the projection onto the segment lies within it, and the
            // distance from the segment's line is below r.
            Span along = solve(dx, -ax * dx + (py - ay) * dy, 0, len2);
            Span across = solve(dy, -ax * dy - (py - ay) * dx, -r * len, r * len);
            covered.unite(intersect(along, across));
        }
        if (covered.empty()) continue;
        covered.lo = std::max(covered.lo, -1.0);
        covered.hi = std::min(covered.hi, dst.width() + 1.0);
        // Pixel x is covered when its centre x + 0.5 lies inside the span.
        const int x0 = int(std::floor(covered.lo - 0.5)) + 1;
        const int x1 = int(std::ceil(covered.hi - 0.5)); // exclusive
        if (x0 < x1) fill_rect(dst, clip, {x0, y, x1, y + 1}, color);
    }
}

} // namespace gfx
