#pragma once
// Symbols on blocks: each of the twelve block colours has a shape of its own, so that
// blocks can be told apart without seeing colour. A shape is drawn from whole pixels,
// centred in its square, in black or white (whichever stands out on the block's colour)
// with an outline of the other, so it shows on every colour and on the cross-hatch of
// flashing tiles.
#include <windows.h>

// The shape of colour index `colour` (1..12) centred in the square of `size` pixels
// whose top left corner is (left, top), for a block of colour `fill`. Colour 0 (the
// black tiles of a hidden game) has no shape, and a square too small to hold one
// recognisably gets none.
void DrawBlockSymbol(HDC hdc, int left, int top, int size, int colour, COLORREF fill);
