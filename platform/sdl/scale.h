#pragma once
// How many device pixels stand for one logical pixel: a dense screen shows the programs'
// 96-dpi world at a whole multiple of its size. WIN32_DISPLAY_SCALE overrides the choice.
#include <optional>

namespace sdlhost {

constexpr const char* kScaleVariable = "WIN32_DISPLAY_SCALE";
constexpr int kLargestScale = 8;

// max(1, floor(dpi / 96)).
int scale_for_dpi(double dpi);

// The variable's value when it is a whole number from 1 to kLargestScale; nothing when it is
// unset or empty. Anything else is reported (once, on stderr) and ignored.
std::optional<int> scale_override(const char* value);

// The dots per inch the programs are told on a screen shown at `scale`: the screen's own
// figure divided by the scale, never below 96 once scaled (a forced scale on an ordinary
// screen must not shrink the programs' fonts).
int logical_dpi(int dpi, int scale);

} // namespace sdlhost
