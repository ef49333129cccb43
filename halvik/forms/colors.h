#pragma once
// The plain colours of the test program's forms.
#include "forms/color.h"

namespace halvik {

inline constexpr forms::Color kRed = forms::rgb(255, 0, 0);
inline constexpr forms::Color kWhite = forms::rgb(255, 255, 255);
inline constexpr forms::Color kYellow = forms::rgb(255, 255, 0);
inline constexpr forms::Color kCyan = forms::rgb(0, 255, 255);
inline constexpr forms::Color kBlack = forms::rgb(0, 0, 0);
inline constexpr forms::Color kFormGrey = forms::rgb(224, 224, 224);

} // namespace halvik
