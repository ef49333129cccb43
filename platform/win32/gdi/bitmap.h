#pragma once
// Bitmaps for the layer itself: programs' pictures and resources made into HBITMAPs,
// and the pixels behind an HBITMAP.
#include "win32api/gdi.h"

#include "gfx/surface.h"

namespace win32::gdi {

// A new bitmap holding `pixels` (deleted with DeleteObject like any other), `scale` pixels
// of them to each pixel of the bitmap each way (a picture drawn finer for dense screens).
HBITMAP CreateBitmapFromSurface(gfx::Surface pixels, int scale = 1);
// The bitmap's pixels, or nullptr for a handle that is not a live bitmap. Drawing into
// it directly is allowed; mark damage if a window shows it.
gfx::Surface* SurfaceOfBitmap(HBITMAP bitmap);

// Device pixels per logical pixel of the screen: what compatible bitmaps of no context get.
int ScreenScale();
// Those of what the context draws on; 1 for a handle that is not a context.
int ScaleOfDC(HDC dc);

// Whether pictures and icons drawn finer for dense screens are used (the default), or the
// ordinary ones enlarged: tests compare a dense rendering with the ordinary one enlarged.
bool FinePictures();
void SetFinePictures(bool use);

} // namespace win32::gdi
