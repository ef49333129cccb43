#pragma once
// The screen's figures that GetDeviceCaps reports. GDI knows no host: the window
// system, which does, tells it where to ask.
namespace win32 {

struct ScreenFacts {
    int dpi = 96; // logical dots per inch, both ways
    int width = 0;
    int height = 0;
    int scale = 1; // device pixels per logical pixel: windows and bitmaps are drawn that much finer
};

using ScreenQuery = ScreenFacts (*)();
// Set once by the window system; without it the screen is a blank 96 dpi one.
void SetScreenQuery(ScreenQuery query);

} // namespace win32
