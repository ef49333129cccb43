#pragma once
// Logical pixels on a denser surface: on a screen of `scale` device pixels per logical
// pixel, logical pixel p covers the scale x scale square at origin + p * scale. Drawing
// through a grid gives exactly the nearest-neighbour enlargement of the scale-1 drawing.
#include "gfx/geometry.h"

namespace gfx {

// Division rounding towards minus infinity (d > 0).
constexpr int floor_div(int n, int d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
constexpr int ceil_div(int n, int d) { return -floor_div(-n, d); }

struct Grid {
    Point origin; // device pixel of logical (0, 0)
    int scale = 1;

    Point device(Point p) const { return {origin.x + p.x * scale, origin.y + p.y * scale}; }
    Rect device(const Rect& r) const
    {
        return {origin.x + r.left * scale, origin.y + r.top * scale, origin.x + r.right * scale,
                origin.y + r.bottom * scale};
    }
    Rect cell(Point p) const { return device(Rect{p.x, p.y, p.x + 1, p.y + 1}); }
    // The logical pixels that touch the device rectangle r.
    Rect covering(const Rect& r) const
    {
        return {floor_div(r.left - origin.x, scale), floor_div(r.top - origin.y, scale),
                ceil_div(r.right - origin.x, scale), ceil_div(r.bottom - origin.y, scale)};
    }
};

} // namespace gfx
