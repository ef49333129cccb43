#include "art/brain.h"

#include "art/labyrinth.h"
#include "art/noise.h"
#include "art/shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace art {
namespace {

constexpr double pi = std::numbers::pi;

// The cerebrum's contour in unit coordinates (x forward to the left is negative, y down):
// a dome, fuller at the back, with a flatter underside.
Point cerebrum_point(double t)
{
    double x = std::cos(t), y = std::sin(t);
    if (y > 0) y *= 0.62 + 0.18 * x; // underside: flatter, deeper at the front
    if (x > 0) x *= 1.06;            // occipital lobe reaches further back
    double bump = 1 + 0.05 * (value_noise(std::cos(t) * 4 + 9, std::sin(t) * 4 + 9, 77) - 0.5);
    return {x * bump, y * bump};
}

// How far inside the cerebrum a point lies, as a fraction of the radius there (<= 0 outside).
// The contour is star-shaped around the origin, so radii along one direction compare.
double inside_depth(double ux, double uy)
{
    double r = std::hypot(ux, uy);
    double want = std::atan2(uy, ux);
    // The contour's angle parameter is not the polar angle: find the matching one.
    double t = want;
    for (int i = 0; i < 30; ++i) {
        Point p = cerebrum_point(t);
        double err = std::remainder(std::atan2(p.y, p.x) - want, 2 * pi);
        if (std::abs(err) < 1e-6) break;
        t -= err;
    }
    Point p = cerebrum_point(t);
    return 1 - r / std::hypot(p.x, p.y);
}

} // namespace

Mask brain_outline(int w, int h, double cx, double cy, double rx, double ry, double line_width, std::uint32_t seed)
{
    Mask m(w, h);
    auto to_px = [&](double ux, double uy) { return Point{cx + ux * rx, cy + uy * ry}; };
    auto depth_at = [&](int x, int y) { return inside_depth((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry); };

    std::vector<Point> contour;
    for (int i = 0; i <= 360; ++i) {
        Point u = cerebrum_point(2 * pi * i / 360);
        contour.push_back(to_px(u.x, u.y));
    }
    stroke_polyline(m, contour, line_width);

    // The lateral fissure: from the front of the underside up and back; folds keep clear of it.
    std::vector<Point> fissure;
    for (int i = 0; i <= 40; ++i) {
        double s = i / 40.0;
        fissure.push_back(to_px(-0.6 + 0.95 * s, 0.42 - 0.36 * s - 0.1 * std::sin(pi * s)));
    }
    Mask clear(w, h);
    stroke_polyline(clear, fissure, line_width + rx * 0.06);
    stroke_polyline(m, fissure, line_width);

    // Folds: the borders of a labyrinth of even stripes, fading out before the contour.
    // The labyrinth grows at half size, which is plenty for its smooth borders.
    int x0 = std::max(0, int(cx - rx * 1.2)), y0 = std::max(0, int(cy - ry * 1.1));
    int x1 = std::min(w, int(cx + rx * 1.2)), y1 = std::min(h, int(cy + ry * 1.1));
    Mask folds = labyrinth((x1 - x0) / 2 + 1, (y1 - y0) / 2 + 1, rx * 0.085, seed);
    auto fold_at = [&](double x, double y) { return folds.bilinear((x - x0) / 2, (y - y0) / 2); };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            double edge = depth_at(x, y);
            if (edge <= 0) continue;
            double px = x + 0.5, py = y + 0.5;
            double n = fold_at(px, py);
            double g = std::hypot(fold_at(px + 0.5, py) - fold_at(px - 0.5, py),
                                  fold_at(px, py + 0.5) - fold_at(px, py - 0.5));
            if (g < 1e-9) continue;
            double c = clamp01(line_width * 0.45 + 0.5 - std::abs(n) / g);
            c *= smoothstep(0.0, 0.1, edge) * (1 - clear.at(x, y));
            m.at(x, y) = std::max(m.at(x, y), c);
        }

    // Below the cerebrum: the cerebellum with its leaves, and the stem in front of it.
    Mask below(w, h);
    const double bx = 0.55, by = 0.6, brx = 0.33, bry = 0.24;
    for (double k : {1.0, 0.72, 0.48}) {
        std::vector<Point> arc;
        for (int i = 0; i <= 90; ++i) {
            double t = -0.15 * pi + 1.3 * pi * i / 90;
            arc.push_back(to_px(bx + brx * k * std::cos(t), by - bry * (1 - k) * 0.6 + bry * k * std::sin(t)));
        }
        stroke_polyline(below, arc, k == 1.0 ? line_width : line_width * 0.75);
    }
    for (double side : {0.0, 1.0}) {
        std::vector<Point> stem;
        for (int i = 0; i <= 20; ++i) {
            double s = i / 20.0;
            stem.push_back(to_px(0.12 + side * (0.13 - 0.02 * s) + 0.08 * s * s, 0.45 + 0.62 * s));
        }
        stroke_polyline(below, stem, line_width);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (double c = below.at(x, y); c > 0 && depth_at(x, y) <= 0) m.at(x, y) = std::max(m.at(x, y), c);
    return m;
}

} // namespace art
