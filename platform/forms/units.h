#pragma once
// Units. Forms are placed and sized in twips (1/1440 inch); controls are placed in their
// form's own unit, pixels or twips. Twips per pixel follow the display's logical dots per
// inch: 15 at 96, 12 at 120. Font sizes are in points (1/72 inch).
//
// A form measured in pixels was laid out at 96 dots per inch: each of its pixels stands
// for 15 twips, so at another resolution every place and size scales as its twips do
// (a 128-pixel left edge lies at 160 device pixels at 120 dots per inch), like its fonts.
namespace forms {

enum class ScaleMode { Twips, Pixels };

inline constexpr int kTwipsPerFormPixel = 15;

// The display's logical dots per inch.
int dpi();
double twips_per_pixel();
// Rounded to the nearest pixel.
int twips_to_pixels(double twips);
double pixels_to_twips(int pixels);
// The character height in pixels of a font of `points` points (18 pt = 24 px at 96 dpi).
int points_to_pixels(double points);

} // namespace forms
