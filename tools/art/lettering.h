#pragma once
// Display lettering: letters lifted off a busy background by a soft shadow, a dark outline
// and a bevel that catches the light from the top left.
#include "art/image.h"

#include <functional>

namespace art {

struct LetterLook {
    std::function<Color(int x, int y)> fill;
    Color outline = hex(0x000000);
    double outline_width = 1.5;
    Color shadow = hex(0x000000);
    double shadow_opacity = 0.6;
    double shadow_blur = 1.5;
    int shadow_dx = 2, shadow_dy = 2;
    double bevel = 1.0; // 0 for flat letters
    int scale = 1;      // pixels to each pixel of the design: the bevel's softening grows with it
};

void paint_letters(Image& img, const Mask& letters, const LetterLook& look);
// Darkens the background around the letters (a soft halo), so they stand out from a texture.
void darken_around(Image& img, const Mask& letters, double radius, double strength);
// A vertical gradient through the given stops between y = top and y = bottom.
std::function<Color(int, int)> vertical_gradient(std::vector<Stop> stops, double top, double bottom);

} // namespace art
