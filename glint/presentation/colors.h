#pragma once
// The colour tables of the three colour styles and the live table every drawing
// takes its colours from. Index 0 is black (the hidden tiles), 1..12 the block
// colours, 13 white (never drawn).
#include <windows.h>

inline constexpr int kColorTableSize = 14;

extern const COLORREF DitheredColors[kColorTableSize];
extern const COLORREF VgaColors[kColorTableSize];

// The live table; a copy of DitheredColors at start.
extern COLORREF CurrentColors[kColorTableSize];

enum class ColorStyle { Dithered, Solid, Vga };

// Fills CurrentColors for a style. Solid maps the dithered entries to the nearest
// colours a context of hwndMain can show.
void FillColorTable(ColorStyle style, HWND hwndMain);
