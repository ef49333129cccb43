/*
 * Signed distances and the rasterisers that turn shapes into coverage masks: fill_sdf ramps
 * coverage across one pixel at the edge, fill_sampled counts point samples of an inside test, and
 * stroke_segment stamps capsules by distance to a segment, combined by max so overlaps never add
 * up.
 */
#include "art/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

double sd_ellipse(double x, double y, double cx, double cy, double rx, double ry)
{
    // Scaled circle distance, corrected by the local stretch; good enough for soft edges.
    double nx = (x - cx) / rx, ny = (y - cy) / ry;
    double k = std::hypot(nx, ny);
    double g = std::hypot(nx / rx, ny / ry);
    // k / g turns the scaled distance into roughly pixels; at the exact centre g is 0, so minus
    // the shorter radius is returned.
    return g > 0 ? (k - 1) * k / g : -std::min(rx, ry);
}

double sd_round_box(double x, double y, double left, double top, double right, double bottom, double radius)
{
    double cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Distances are measured from the box shrunk by the radius, which rounds the corners; inside,
    // the max term gives the negative depth.
    double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double distance_to_segment(double x, double y, Point a, Point b)
{
    double vx = b.x - a.x, vy = b.y - a.y, wx = x - a.x, wy = y - a.y;
    double len2 = vx * vx + vy * vy;
    // Clamping t to the segment's ends gives the round caps; a zero-length segment measures from
    // a.
    double t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(wx - t * vx, wy - t * vy);
}

Mask fill_sdf(int w, int h, const std::function<double(double, double)>& sdf)
{
    Mask m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m.at(x, y) = clamp01(0.5 - sdf(x + 0.5, y + 0.5));
    return m;
}

Mask fill_sampled(int w, int h, int n, const std::function<bool(double, double)>& inside)
{
    Mask m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int hits = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) hits += inside(x + (i + 0.5) / n, y + (j + 0.5) / n) ? 1 : 0;
            m.at(x, y) = double(hits) / double(n * n);
        }
    return m;
}

void stroke_segment(Mask& m, Point a, Point b, double width, double strength)
{
    // Only the bounding box grown by half the width plus a pixel is visited, clipped to the mask.
    double r = width / 2 + 1;
    int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - r)));
    int x1 = std::min(m.width - 1, int(std::ceil(std::max(a.x, b.x) + r)));
    int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - r)));
    int y1 = std::min(m.height - 1, int(std::ceil(std::max(a.y, b.y) + r)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double c = clamp01(width / 2 + 0.5 - distance_to_segment(x + 0.5, y + 0.5, a, b)) * strength;
            m.at(x, y) = std::max(m.at(x, y), c);
        }
}

void stroke_polyline(Mask& m, const std::vector<Point>& pts, double width, double strength)
{
    for (std::size_t i = 1; i < pts.size(); ++i) stroke_segment(m, pts[i - 1], pts[i], width, strength);
}

} // namespace art
