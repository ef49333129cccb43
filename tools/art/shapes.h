#pragma once
// Anti-aliased shapes as coverage masks, from signed distances (negative inside, in pixels).
#include "art/image.h"

#include <functional>
#include <vector>

namespace art {

struct Point {
    double x = 0, y = 0;
};

double sd_ellipse(double x, double y, double cx, double cy, double rx, double ry); // approximate
double sd_round_box(double x, double y, double left, double top, double right, double bottom, double radius);
double distance_to_segment(double x, double y, Point a, Point b);

// Coverage of the area where sdf < 0; pixel (x, y) is sampled at its centre.
Mask fill_sdf(int w, int h, const std::function<double(double, double)>& sdf);
// Coverage by counting n x n samples per pixel; for shapes with corners that must stay sharp.
Mask fill_sampled(int w, int h, int n, const std::function<bool(double, double)>& inside);
// A round-capped line of the given width, added (max) into the mask.
void stroke_segment(Mask& m, Point a, Point b, double width, double strength = 1.0);
void stroke_polyline(Mask& m, const std::vector<Point>& pts, double width, double strength = 1.0);

} // namespace art
