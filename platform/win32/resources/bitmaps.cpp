#include "win32/gdi/bitmap.h"
#include "win32/resources/lookup.h"
#include "win32api/resources.h"

// On a screen of an even number of device pixels per pixel, a picture drawn at twice the
// size is used where there is one: it then enlarges by whole pixels, or not at all.
HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName)
{
    if (!hInstance) return nullptr; // the system's own bitmaps are not offered
    if (win32::gdi::FinePictures() && win32::gdi::ScreenScale() % 2 == 0)
        if (const gfx::Surface* fine = win32::rc::FindDoubleBitmap(lpBitmapName))
            return win32::gdi::CreateBitmapFromSurface(*fine, 2);
    const gfx::Surface* pixels = win32::rc::FindBitmap(lpBitmapName);
    return pixels ? win32::gdi::CreateBitmapFromSurface(*pixels) : nullptr;
}
