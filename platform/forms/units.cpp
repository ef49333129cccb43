#include "forms/units.h"

#include <windows.h>

#include <cmath>

namespace forms {

int Dpi()
{
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

double TwipsPerPixel() { return 1440.0 / Dpi(); }

int TwipsToPixels(double twips) { return int(std::lround(twips * Dpi() / 1440.0)); }

double PixelsToTwips(int pixels) { return double(pixels) * 1440.0 / Dpi(); }

// A size that falls halfway between two pixel heights (9.75 points at 144 dots per inch)
// takes the lower one: the text then stays within its label, which scales exactly.
int PointsToPixels(double points) { return int(std::ceil(points * Dpi() / 72.0 - 0.5)); }

} // namespace forms
