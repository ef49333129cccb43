#pragma once
// What every standard control shares: its state object behind the window's extra bytes,
// its font, the colours its parent chooses, notifications, and the few drawing pieces of
// the classic look (bevels, the dotted focus frame, embossed text of disabled controls).
#include <windows.h>

#include <string>

namespace win32::controls {

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK ListViewProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

// Registers the standard class of that name (any letter case); false for other names.
bool RegisterStandardClass(const char* name);
// Has the window system register the standard classes when they are first asked for.
void InstallClassResolver();

// The state object lives behind the first pointer of the extra bytes, from WM_NCCREATE
// to WM_NCDESTROY.
constexpr int kExtraBytes = sizeof(void*);

template <class T>
T* StateOf(HWND hwnd)
{
    return reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, 0));
}

template <class T>
T* AttachState(HWND hwnd)
{
    T* s = new T();
    SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(s));
    return s;
}

template <class T>
void DetachState(HWND hwnd)
{
    delete StateOf<T>(hwnd);
    SetWindowLongPtrA(hwnd, 0, 0);
}

inline DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongPtrA(hwnd, GWL_STYLE)); }
RECT ClientRectOf(HWND hwnd);
std::string TextOf(HWND hwnd);
void Redraw(HWND hwnd);

// WM_COMMAND to the parent: MAKEWPARAM(id, code), lParam the control.
void NotifyParent(HWND control, WORD code);

// The control's font: the one WM_SETFONT gave, or the layer's GUI font.
HFONT FontOr(HFONT set);

// Asks the parent for the colours (WM_CTLCOLORSTATIC, ...EDIT, ...BTN, ...SCROLLBAR):
// the brush it returns, with the text and background colours it set in `dc`; the
// system's colours when the parent gives none.
HBRUSH ParentBrush(HWND control, HDC dc, UINT ctlcolor_message);

// Drawing in the classic look.
void FillSys(HDC dc, const RECT& r, int sys_colour);
// A one-pixel frame: top and left in one system colour, bottom and right in another.
void Frame(HDC dc, const RECT& r, int top_left, int bottom_right);
// The raised bevel of push buttons, scroll arrows and thumbs, face filled.
void RaisedBevel(HDC dc, RECT r);
// A fine chequer of two colours (the classic scroll bar shaft).
void Chequer(HDC dc, const RECT& r, COLORREF even, COLORREF odd);
// The dotted focus frame (every other pixel, in the text colour on the face).
void FocusFrame(HDC dc, const RECT& r);
// Text as disabled controls show it: grey, with a white copy one pixel down and right.
void DrawDisabledText(HDC dc, const char* text, RECT r, UINT format);

} // namespace win32::controls
