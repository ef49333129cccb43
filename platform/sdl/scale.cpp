/*
 * Turns a screen's dpi into a whole device-pixel scale, reads a forced scale from the variable's
 * value, and works out the dpi programs are told at a scale.
 */
#include "sdl/scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sdlhost {

int scale_for_dpi(double dpi)
{
    if (!(dpi > 0)) return 1;
    // The 1e-9 keeps a quotient that rounding left a hair under a whole number from dropping a
    // step: 192 dpi gives 2, 191 gives 1, and 2000 is held at kLargestScale.
    return std::clamp(int(std::floor(dpi / 96.0 + 1e-9)), 1, kLargestScale);
}

std::optional<int> scale_override(const char* value)
{
    if (!value || !*value) return std::nullopt;
    char* end = nullptr;
    long n = std::strtol(value, &end, 10);
    if (*end == '\0' && n >= 1 && n <= kLargestScale) return int(n);
    std::fprintf(stderr, "%s=%s ignored: give a whole number from 1 to %d\n", kScaleVariable, value, kLargestScale);
    return std::nullopt;
}

int logical_dpi(int dpi, int scale)
{
    if (dpi <= 0) return 96;
    if (scale <= 1) return dpi;
    return std::max(96, int(std::lround(double(dpi) / scale)));
}

} // namespace sdlhost
