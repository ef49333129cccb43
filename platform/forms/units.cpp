#include "forms/units.h"

#include "host/host.h"

#include <cmath>

namespace forms {

// The Win32-shaped API has no call for the logical resolution yet; the host knows it.
int Dpi()
{
    int dpi = host::installed() ? host::current().dpi() : 96;
    return dpi > 0 ? dpi : 96;
}

double TwipsPerPixel() { return 1440.0 / Dpi(); }

int TwipsToPixels(double twips) { return int(std::lround(twips * Dpi() / 1440.0)); }

double PixelsToTwips(int pixels) { return double(pixels) * 1440.0 / Dpi(); }

int PointsToPixels(double points) { return int(std::lround(points * Dpi() / 72.0)); }

} // namespace forms
