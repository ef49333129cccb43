/*
 * Helpers that the control procedures share: window queries, invalidation, WM_COMMAND
 * notifications to the parent, picking the font and the colours (the colours through the parent),
 * and GDI drawing of the classic look. Frame draws each ring of RaisedBevel's two-ring bevel, and
 * FillSys paints its face. No function here keeps state between calls.
 */
#include "win32/controls/control.h"

namespace win32::controls {

RECT ClientRectOf(HWND hwnd)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

std::string TextOf(HWND hwnd)
{
    int n = GetWindowTextLengthA(hwnd);
    // One extra char for the terminating null that GetWindowTextA writes; resizing to the copied
    // count drops it, and a failed call (zero or less) leaves an empty string.
    std::string s(std::size_t(n) + 1, '\0');
    int got = GetWindowTextA(hwnd, s.data(), n + 1);
    s.resize(std::size_t(got > 0 ? got : 0));
    return s;
}

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void NotifyParent(HWND control, WORD code)
{
    HWND parent = GetParent(control);
    if (!parent) return;
    // The low word carries the control's ID and the high word the notification code, which is how
    // WM_COMMAND handlers split wParam.
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

HFONT FontOr(HFONT set) { return set ? set : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

HBRUSH ParentBrush(HWND control, HDC dc, UINT ctlcolor_message)
{
    int back = COLOR_3DFACE;
    if (ctlcolor_message == WM_CTLCOLOREDIT) back = COLOR_WINDOW;
    if (ctlcolor_message == WM_CTLCOLORSCROLLBAR) back = COLOR_SCROLLBAR;
    // The defaults go into the DC before the parent is asked, so anything the parent sets
    // afterwards wins; e.g. WM_CTLCOLOREDIT starts with window text on COLOR_WINDOW and falls back
    // to the COLOR_WINDOW brush.
    SetTextColor(dc, GetSysColor(ctlcolor_message == WM_CTLCOLORBTN ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(back));
    HBRUSH brush = nullptr;
    if (HWND parent = GetParent(control))
        brush = reinterpret_cast<HBRUSH>(
            SendMessageA(parent, ctlcolor_message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    return brush ? brush : GetSysColorBrush(back);
}

void FillSys(HDC dc, const RECT& r, int sys_colour) { FillRect(dc, &r, GetSysColorBrush(sys_colour)); }

void Frame(HDC dc, const RECT& r, int top_left, int bottom_right)
{
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH light = GetSysColorBrush(top_left), dark = GetSysColorBrush(bottom_right);
    // Top and left stop one pixel short, so the top-right and bottom-left corner pixels take the
    // dark colour from the right and bottom strips.
    RECT top{r.left, r.top, r.right - 1, r.top + 1};
    RECT left{r.left, r.top, r.left + 1, r.bottom - 1};
    RECT right{r.right - 1, r.top, r.right, r.bottom};
    RECT bottom{r.left, r.bottom - 1, r.right, r.bottom};
    FillRect(dc, &top, light);
    FillRect(dc, &left, light);
    FillRect(dc, &right, dark);
    FillRect(dc, &bottom, dark);
}

void RaisedBevel(HDC dc, RECT r)
{
    Frame(dc, r, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    Frame(dc, inner, COLOR_3DLIGHT, COLOR_BTNSHADOW);
    RECT face{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1};
    // Frame checks its own size but FillSys does not; a 10x10 rectangle leaves a 6x6 face, while a
    // 4x4 one leaves none.
    if (face.right > face.left && face.bottom > face.top) FillSys(dc, face, COLOR_BTNFACE);
}

void Chequer(HDC dc, const RECT& r, COLORREF even, COLORREF odd)
{
    HBRUSH base = CreateSolidBrush(even);
    FillRect(dc, &r, base);
    DeleteObject(base);
    // The starting column puts `odd` wherever x+y is odd, whatever r.left is: with left 0, row 0
    // starts at x 1 and row 1 at x 0, so shafts painted in separate pieces line up.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left + ((r.left + y + 1) & 1); x < r.right; x += 2) SetPixel(dc, x, y, odd);
}

void FocusFrame(HDC dc, const RECT& r)
{
    if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
    COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    // Every other pixel, walking round the frame clockwise from the top left corner.
    int n = 0;
    auto dot = [&](int x, int y) {
        if (n++ % 2 == 0) SetPixel(dc, x, y, ink);
    };
    // n runs across all four sides, so dots stay alternate round the corners; each side stops one
    // short of the next corner, so no pixel is visited twice. A 2x2 frame dots only its top-left
    // and bottom-right pixels.
    for (int x = r.left; x < r.right - 1; ++x) dot(x, r.top);
    for (int y = r.top; y < r.bottom - 1; ++y) dot(r.right - 1, y);
    for (int x = r.right - 1; x > r.left; --x) dot(x, r.bottom - 1);
    for (int y = r.bottom - 1; y > r.top; --y) dot(r.left, y);
}

void DrawDisabledText(HDC dc, const char* text, RECT r, UINT format)
{
    // The old background mode and text colour are put back at the end, so the caller's DC settings
    // survive.
    int old_mode = SetBkMode(dc, TRANSPARENT);
    COLORREF old = SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    RECT shadow{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    DrawTextA(dc, text, -1, &shadow, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, text, -1, &r, format);
    SetTextColor(dc, old);
    SetBkMode(dc, old_mode);
}

} // namespace win32::controls
