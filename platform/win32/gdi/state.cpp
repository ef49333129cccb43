// The context's colours and modes.
#include "win32/gdi/dc.h"

using namespace win32::gdi;

int SetBkMode(HDC hdc, int mode)
{
    DC* dc = LookupDC(hdc);
    if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    int old = dc->bk_mode;
    dc->bk_mode = mode;
    return old;
}

int GetBkMode(HDC hdc)
{
    DC* dc = LookupDC(hdc);
    return dc ? dc->bk_mode : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->bk_color;
    dc->bk_color = color & 0x00FFFFFF;
    return old;
}

COLORREF GetBkColor(HDC hdc)
{
    DC* dc = LookupDC(hdc);
    return dc ? dc->bk_color : CLR_INVALID;
}

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->text_color;
    dc->text_color = color & 0x00FFFFFF;
    return old;
}

COLORREF GetTextColor(HDC hdc)
{
    DC* dc = LookupDC(hdc);
    return dc ? dc->text_color : CLR_INVALID;
}

UINT SetTextAlign(HDC hdc, UINT align)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return GDI_ERROR;
    UINT old = dc->text_align;
    dc->text_align = align;
    return old;
}

UINT GetTextAlign(HDC hdc)
{
    DC* dc = LookupDC(hdc);
    return dc ? dc->text_align : GDI_ERROR;
}

// Every colour is shown as it is on a true-colour display.
COLORREF GetNearestColor(HDC hdc, COLORREF color)
{
    return LookupDC(hdc) ? (color & 0x00FFFFFF) : CLR_INVALID;
}
