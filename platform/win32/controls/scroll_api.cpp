// The scroll functions. Only scroll bar controls (nBar SB_CTL) are supported: the
// programs have no windows with standard scroll bars.
#include "win32/controls/control.h"

#include <cstdint>
#include <strings.h>

namespace {

bool is_scroll_bar_control(HWND hwnd, int bar)
{
    char name[16] = {};
    // Only SB_CTL on an existing window passes; otherwise ERROR_INVALID_PARAMETER is set. A window
    // of another class fails without setting an error. The class name is compared ignoring case.
    if (bar != SB_CTL || !IsWindow(hwnd) || !GetClassNameA(hwnd, name, sizeof name)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return strcasecmp(name, WC_SCROLLBARA) == 0;
}

} // namespace

int SetScrollPos(HWND hwnd, int nBar, int nPos, BOOL bRedraw)
{
    if (!is_scroll_bar_control(hwnd, nBar)) return 0;
    return int(SendMessageA(hwnd, SBM_SETPOS, WPARAM(nPos), bRedraw));
}

int GetScrollPos(HWND hwnd, int nBar)
{
    if (!is_scroll_bar_control(hwnd, nBar)) return 0;
    return int(SendMessageA(hwnd, SBM_GETPOS, 0, 0));
}

BOOL SetScrollRange(HWND hwnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    if (!is_scroll_bar_control(hwnd, nBar)) return FALSE;
    // Ranges wider than INT32_MAX are refused, such as nMinPos -1 with nMaxPos INT32_MAX. The
    // 64-bit subtraction keeps the check itself from overflowing.
    if (std::int64_t(nMaxPos) - nMinPos > INT32_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SendMessageA(hwnd, bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, WPARAM(nMinPos), LPARAM(nMaxPos));
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int nBar, int* lpMinPos, int* lpMaxPos)
{
    if (!lpMinPos || !lpMaxPos) return FALSE;
    *lpMinPos = *lpMaxPos = 0;
    // Both outputs are zeroed before the window check, so a failing call still leaves 0 and 0.
    if (!is_scroll_bar_control(hwnd, nBar)) return FALSE;
    SendMessageA(hwnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos), reinterpret_cast<LPARAM>(lpMaxPos));
    return TRUE;
}

int SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw)
{
    if (!lpsi || !is_scroll_bar_control(hwnd, nBar)) return 0;
    // The same range limit applies when SIF_RANGE is given, returning 0.
    if ((lpsi->fMask & SIF_RANGE) && std::int64_t(lpsi->nMax) - lpsi->nMin > INT32_MAX) return 0;
    return int(SendMessageA(hwnd, SBM_SETSCROLLINFO, WPARAM(redraw), reinterpret_cast<LPARAM>(lpsi)));
}

BOOL GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi)
{
    if (!lpsi || !is_scroll_bar_control(hwnd, nBar)) return FALSE;
    return BOOL(SendMessageA(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpsi)));
}

BOOL EnableScrollBar(HWND hwnd, UINT wSBflags, UINT wArrows)
{
    // The flags argument is checked as the bar, so only SB_CTL is accepted.
    if (!is_scroll_bar_control(hwnd, int(wSBflags))) return FALSE;
    return BOOL(SendMessageA(hwnd, SBM_ENABLE_ARROWS, WPARAM(wArrows), 0));
}
