#include "gfx/line.h"

#include "gfx/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The segment's box, cut to the surface (for damage).
Rect visible_box(const Surface& s, Point a, Point b)
{
    auto clampx = [&](int v) { return std::clamp(v, 0, s.width()); };
    auto clampy = [&](int v) { return std::clamp(v, 0, s.height()); };
    return {clampx(std::min(a.x, b.x)), clampy(std::min(a.y, b.y)), clampx(std::max(a.x, b.x)) + 1,
            clampy(std::max(a.y, b.y)) + 1};
}

} // namespace

void draw_thin_line(Surface& dst, const Region& clip, Point a, Point b, Pixel color, const Grid& grid)
{
    if (a == b) return;
    // The logical pixels over the surface; coordinates are first brought near them, so the
    // +1s below cannot overflow.
    const Rect area = grid.covering(dst.bounds());
    auto near_x = [&](int v) { return std::clamp(v, area.left - 2, area.right + 2); };
    auto near_y = [&](int v) { return std::clamp(v, area.top - 2, area.bottom + 2); };
    if (a.y == b.y) {
        const int ax = near_x(a.x), bx = near_x(b.x);
        int x0 = ax < bx ? ax : bx + 1, x1 = ax < bx ? bx : ax + 1;
        const int y = near_y(a.y);
        fill_rect(dst, clip, grid.device(Rect{x0, y, x1, y + 1}), color);
        return;
    }
    if (a.x == b.x) {
        const int ay = near_y(a.y), by = near_y(b.y);
        int y0 = ay < by ? ay : by + 1, y1 = ay < by ? by : ay + 1;
        const int x = near_x(a.x);
        fill_rect(dst, clip, grid.device(Rect{x, y0, x + 1, y1}), color);
        return;
    }
    // Each step along the major axis gets the minor coordinate rounded from the exact line.
    // Only the steps over the surface are walked, so far-off end points cost nothing.
    const bool x_major = std::llabs((long long)b.x - a.x) >= std::llabs((long long)b.y - a.y);
    const int major_a = x_major ? a.x : a.y, major_b = x_major ? b.x : b.y;
    const int minor_a = x_major ? a.y : a.x, minor_b = x_major ? b.y : b.x;
    const int major_lo = x_major ? area.left : area.top, major_hi = x_major ? area.right : area.bottom;
    const int minor_lo = x_major ? area.top : area.left, minor_hi = x_major ? area.bottom : area.right;
    const int step = major_a < major_b ? 1 : -1;
    // Steps from a, b excluded: [first, last] clamped to the surface.
    long long lo = major_a, hi = (long long)major_b - step;
    if (lo > hi) std::swap(lo, hi);
    lo = std::max(lo, (long long)major_lo - 1);
    hi = std::min(hi, (long long)major_hi);
    const __int128 d_major = (long long)major_b - major_a, d_minor = (long long)minor_b - minor_a;
    const Rect bounds = dst.bounds();
    const bool plain = grid.scale == 1 && grid.origin == Point{};
    for (long long m = lo; m <= hi; ++m) {
        __int128 n = ((__int128)m - major_a) * d_minor, d = d_major;
        if (d < 0) n = -n, d = -d;
        // round(n / d), halves away from a
        __int128 twice = 2 * n + d;
        __int128 q = twice >= 0 ? twice / (2 * d) : -((-twice + 2 * d - 1) / (2 * d));
        const long long minor = minor_a + (long long)q;
        if (minor < minor_lo - 1 || minor > minor_hi) continue;
        const Point p = x_major ? Point{int(m), int(minor)} : Point{int(minor), int(m)};
        if (!plain)
            fill_rect(dst, clip, grid.cell(p), color);
        else if (bounds.contains(p) && clip.contains(p))
            dst.row_to_draw(p.y)[p.x] = color;
    }
    if (plain) dst.damage(visible_box(dst, a, b));
}

void draw_wide_line(Surface& dst, const Region& clip, Point a, Point b, int width, Pixel color, const Grid& grid)
{
    if (width <= 1) {
        draw_thin_line(dst, clip, a, b, color, grid);
        return;
    }
    const Rect area = grid.covering(dst.bounds());
    const double r = width / 2.0;
    const double o = (width % 2) ? 0.5 : 0.0;
    const double ax = a.x + o, ay = a.y + o, bx = b.x + o, by = b.y + o;
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, len = std::sqrt(len2);

    const double first = area.top, last = area.bottom;
    const int top = int(std::clamp(std::floor(std::min(ay, by) - r), first, last));
    const int bottom = int(std::clamp(std::ceil(std::max(ay, by) + r) + 1, first, last));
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
        covered.lo = std::max(covered.lo, area.left - 1.0);
        covered.hi = std::min(covered.hi, area.right + 1.0);
        // Pixel x is covered when its centre x + 0.5 lies inside the span.
        const int x0 = int(std::floor(covered.lo - 0.5)) + 1;
        const int x1 = int(std::ceil(covered.hi - 0.5)); // exclusive
        if (x0 < x1) fill_rect(dst, clip, grid.device(Rect{x0, y, x1, y + 1}), color);
    }
}

} // namespace gfx
