#include "art/sparkle.h"

#include "art/effects.h"
#include "art/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

void draw_sparkle(Image& img, double cx, double cy, double radius, Color glow)
{
    // Four thin rays: a star whose arms narrow towards their tips.
    Mask star = fill_sdf(img.width, img.height, [&](double x, double y) {
        double dx = std::abs(x - cx), dy = std::abs(y - cy);
        double along = std::max(dx, dy), across = std::min(dx, dy);
        double half_width = 0.22 * radius * (1 - along / radius) + 0.25;
        return along > radius ? along - radius + across : across - half_width;
    });
    // A golden rim keeps the white star visible on light backgrounds too.
    Mask halo = blur(dilate(star, std::max(0.7, radius * 0.1)), radius * 0.12);
    for (double& v : halo.v) v = clamp01(v * 1.5);
    img.paint(halo, glow);
    img.paint(star, hex(0xffffff));
}

} // namespace art
