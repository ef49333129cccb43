#include "win32/gdi/bitmap.h"
#include "win32/resources/lookup.h"
#include "win32api/resources.h"

HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName)
{
    if (!hInstance) return nullptr; // the system's own bitmaps are not offered
    const gfx::Surface* pixels = win32::rc::FindBitmap(lpBitmapName);
    return pixels ? win32::gdi::CreateBitmapFromSurface(*pixels) : nullptr;
}
