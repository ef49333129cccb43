#include "forms/units.h"

#include <windows.h>

#include <cmath>

namespace forms {

int dpi()
{
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

double twips_per_pixel() { return 1440.0 / dpi(); }

int twips_to_pixels(double twips) { return int(std::lround(twips * dpi() / 1440.0)); }

double pixels_to_twips(int pixels) { return double(pixels) * 1440.0 / dpi(); }

// A size that falls halfway between two pixel heights (9.75 points at 144 dots per inch)
// takes the lower one: the text then stays within its label, which scales exactly.
int points_to_pixels(double points) { return int(std::ceil(points * dpi() / 72.0 - 0.5)); }

} // namespace forms
