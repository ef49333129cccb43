#pragma once
// The colour tables of the three colour styles. Index 0 is black (the hidden tiles),
// 1..12 the block colours, 13 white (never drawn).
#include <windows.h>

#include <array>

inline constexpr int kColorTableSize = 14;

using ColorTable = std::array<COLORREF, kColorTableSize>;

extern const COLORREF DitheredColors[kColorTableSize];
extern const COLORREF VgaColors[kColorTableSize];

// A copy of DitheredColors: the live table at start.
ColorTable DitheredColorTable();

enum class ColorStyle { Dithered, Solid, Vga };

// Fills the live table for a style. Solid maps the dithered entries to the nearest
// colours a context of hwndMain can show.
void FillColorTable(ColorTable& table, ColorStyle style, HWND hwndMain);
