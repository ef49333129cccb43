#pragma once
// Filling with a brush: solid colour, or a hatch pattern aligned to the context's origin
// whose gaps take the background colour in opaque mode and stay untouched in transparent mode.
#include "win32/gdi/dc.h"

namespace win32::gdi {

// r in surface coordinates.
void FillWithBrush(const Canvas& canvas, const DC& dc, const Brush& brush, const gfx::Rect& r);

} // namespace win32::gdi
