#pragma once
// The test form's picture buttons: 33 x 25 arrows and 73 x 25 words, each in three states.
// The form shows only the top 24 rows, so the bevel is complete within them.
#include "art/image.h"

#include <string_view>

namespace art {

enum class ButtonState { Normal, Disabled, Pressed };

// At `scale` the same pictures drawn that many times larger, for dense screens.
Image arrow_button(bool points_left, ButtonState state, int scale = 1);        // 33 x 25
Image word_button(std::u32string_view word, ButtonState state, int scale = 1); // 73 x 25

} // namespace art
