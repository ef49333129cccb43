#pragma once
// Mask operations behind outlines, shadows, glows and embossing.
#include "art/image.h"

namespace art {

Mask blur(const Mask& m, double sigma);
// Largest value within a disc of the radius: grows a shape for outlines.
Mask dilate(const Mask& m, double radius);
// Moved by whole pixels; what comes in from outside is 0.
Mask shift(const Mask& m, int dx, int dy);
// Slope of a height field towards a light from (lx, ly) (a direction, need not be unit):
// positive where the surface faces the light.
Mask emboss(const Mask& height, double lx, double ly);
Mask maximum(const Mask& a, const Mask& b);

} // namespace art
