// The context's colours and modes.
#include "win32/gdi/dc.h"

using namespace win32::gdi;

namespace {

// Every setter returns the value it replaces, or `failure` for a bad context.
template <class T>
T exchange(HDC hdc, T DC::*field, T value, T failure)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return failure;
    T old = dc->*field;
    dc->*field = value;
    return old;
}

template <class T>
T read(HDC hdc, T DC::*field, T failure)
{
    DC* dc = LookupDC(hdc);
    return dc ? dc->*field : failure;
}

} // namespace

int SetBkMode(HDC hdc, int mode)
{
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    return exchange(hdc, &DC::bk_mode, mode, 0);
}

int GetBkMode(HDC hdc) { return read(hdc, &DC::bk_mode, 0); }

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    return exchange(hdc, &DC::bk_color, color & 0x00FFFFFF, COLORREF(CLR_INVALID));
}

COLORREF GetBkColor(HDC hdc) { return read(hdc, &DC::bk_color, COLORREF(CLR_INVALID)); }

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    return exchange(hdc, &DC::text_color, color & 0x00FFFFFF, COLORREF(CLR_INVALID));
}

COLORREF GetTextColor(HDC hdc) { return read(hdc, &DC::text_color, COLORREF(CLR_INVALID)); }

UINT SetTextAlign(HDC hdc, UINT align) { return exchange(hdc, &DC::text_align, align, UINT(GDI_ERROR)); }

UINT GetTextAlign(HDC hdc) { return read(hdc, &DC::text_align, UINT(GDI_ERROR)); }

// Every colour is shown as it is on a true-colour display.
COLORREF GetNearestColor(HDC hdc, COLORREF color) { return LookupDC(hdc) ? (color & 0x00FFFFFF) : CLR_INVALID; }
