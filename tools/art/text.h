#pragma once
// Text as coverage masks, drawn by the graphics core's font renderer at a multiple of the
// target size and reduced, so letters sit on fractional positions and can be condensed.
#include "art/image.h"

#include <string>
#include <string_view>

namespace art {

struct TextStyle {
    std::string family = "Liberation Sans";
    int weight = 700;
    double em = 12;        // character height in target pixels
    double condense = 1.0; // < 1 narrows the letters
    double tracking = 0;   // extra space after each letter, target pixels
};

// Width in target pixels of the text set in the style.
double text_width(std::u32string_view text, const TextStyle& style);
// Coverage of the text in a w x h mask, starting at x = left with its baseline at y = baseline.
Mask text_mask(int w, int h, std::u32string_view text, const TextStyle& style, double left, double baseline);
// The same, centred horizontally on cx.
Mask text_mask_centred(int w, int h, std::u32string_view text, const TextStyle& style, double cx, double baseline);

} // namespace art
