#pragma once
// Straight lines through a clip region (surface coordinates), damage marked. Through a grid,
// the end points are logical pixels and every logical pixel of the line fills its device square.
#include "gfx/grid.h"
#include "gfx/region.h"
#include "gfx/surface.h"

namespace gfx {

// A one-pixel line from a towards b. b itself is left out, as a pen's line to b leaves it out.
void draw_thin_line(Surface& dst, const Region& clip, Point a, Point b, Pixel color, const Grid& grid = {});

// A line `width` pixels wide with round ends: every pixel whose centre lies closer than
// width / 2 to the segment. Odd widths centre on the pixels of a and b, even widths on
// their top left corners, so a horizontal or vertical line is exactly `width` pixels thick.
void draw_wide_line(Surface& dst, const Region& clip, Point a, Point b, int width, Pixel color, const Grid& grid = {});

} // namespace gfx
