// The "static" class: text left, right or centred (wrapped at words, or one vertically
// centred line with SS_CENTERIMAGE), pictures (SS_BITMAP: from the template's resource
// name at creation or from STM_SETIMAGE), and the plain rectangles and etched lines.
// Statics take no input: the mouse passes through them unless SS_NOTIFY.
#include "win32/controls/control.h"

namespace win32::controls {

namespace {

// Per-window state, attached at WM_NCCREATE and freed at WM_NCDESTROY.
struct Static {
    // Set by WM_SETFONT and handed to FontOr at paint time.
    HFONT font = nullptr;
    HBITMAP image = nullptr;
    bool own_image = false; // loaded from the resource name: deleted with the control
};

UINT type_of(DWORD style) { return style & SS_TYPEMASK; }
bool is_text(UINT type)
{
    // SS_SIMPLE and SS_LEFTNOWORDWRAP count as text but are never wrapped (see paint_text).
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
}

SIZE bitmap_size(HBITMAP bitmap)
{
    BITMAP bm{};
    // A null handle or a failed GetObjectA gives a zero size.
    if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm)) return {0, 0};
    return {bm.bmWidth, bm.bmHeight};
}

// Without SS_CENTERIMAGE a picture static takes the size of its picture.
void fit_to_image(HWND hwnd, const Static& s)
{
    if (!s.image || (StyleOf(hwnd) & SS_CENTERIMAGE)) return;
    SIZE size = bitmap_size(s.image);
    RECT outer{0, 0, size.cx, size.cy};
    // Grows the picture's size by the borders the styles add. The client area is then exactly the
    // bitmap, for example with WS_EX_STATICEDGE from SS_SUNKEN.
    AdjustWindowRectEx(&outer, StyleOf(hwnd), FALSE, DWORD(GetWindowLongPtrA(hwnd, GWL_EXSTYLE)));
    SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void load_image_from_name(HWND hwnd, Static& s, const CREATESTRUCTA& cs)
{
    // The window name is the resource: either an integer id or a non-empty string. A null or empty
    // name loads nothing.
    if (!cs.lpszName || (!IS_INTRESOURCE(cs.lpszName) && !*cs.lpszName)) return;
    // Without an instance, the bitmap is looked up in the executable's module.
    HINSTANCE instance = cs.hInstance ? cs.hInstance : GetModuleHandleA(nullptr);
    s.image = LoadBitmapA(instance, cs.lpszName);
    s.own_image = s.image != nullptr;
    fit_to_image(hwnd, s);
}

void set_image(HWND hwnd, Static& s, HBITMAP image)
{
    // Frees a bitmap the control loaded itself, unless it is being set again. A bitmap given by
    // the program is never owned or freed here.
    if (s.own_image && s.image != image) DeleteObject(s.image);
    s.own_image = false;
    s.image = image;
    fit_to_image(hwnd, s);
    // Erases too, since a smaller picture leaves old pixels behind.
    InvalidateRect(hwnd, nullptr, TRUE);
}

void paint_image(HWND hwnd, HDC dc, const Static& s)
{
    if (!s.image) return;
    SIZE size = bitmap_size(s.image);
    RECT r = ClientRectOf(hwnd);
    int x = 0, y = 0;
    if (StyleOf(hwnd) & SS_CENTERIMAGE) {
        // Centring can go negative. A 100-pixel-wide bitmap in a 60-pixel client gets x = -20 and
        // is cut equally on both sides.
        x = (r.right - size.cx) / 2;
        y = (r.bottom - size.cy) / 2;
    }
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, s.image);
    BitBlt(dc, x, y, size.cx, size.cy, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
}

void paint_text(HWND hwnd, HDC dc, DWORD style)
{
    std::string text = TextOf(hwnd);
    if (text.empty()) return;
    UINT type = type_of(style);
    UINT format = DT_EXPANDTABS;
    if (type == SS_CENTER) format |= DT_CENTER;
    if (type == SS_RIGHT) format |= DT_RIGHT;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    // SS_CENTERIMAGE makes one vertically centred line and takes precedence over word wrapping.
    if (style & SS_CENTERIMAGE)
        format |= DT_SINGLELINE | DT_VCENTER;
    else if (type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP)
        format |= DT_WORDBREAK;
    RECT r = ClientRectOf(hwnd);
    // Transparent text keeps the background paint filled with the parent's brush.
    SetBkMode(dc, TRANSPARENT);
    if (IsWindowEnabled(hwnd))
        DrawTextA(dc, text.c_str(), -1, &r, format);
    else
        DrawDisabledText(dc, text.c_str(), r, format);
}

void paint_shape(HWND hwnd, HDC dc, UINT type)
{
    RECT r = ClientRectOf(hwnd);
    switch (type) {
    case SS_BLACKRECT: FillSys(dc, r, COLOR_WINDOWFRAME); break;
    case SS_GRAYRECT: FillSys(dc, r, COLOR_BTNSHADOW); break;
    case SS_WHITERECT: FillSys(dc, r, COLOR_WINDOW); break;
    case SS_BLACKFRAME: Frame(dc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME); break;
    case SS_GRAYFRAME: Frame(dc, r, COLOR_BTNSHADOW, COLOR_BTNSHADOW); break;
    case SS_WHITEFRAME: Frame(dc, r, COLOR_WINDOW, COLOR_WINDOW); break;
    // Etched lines use only the top or left edge of the client rectangle.
    case SS_ETCHEDHORZ: DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP); break;
    case SS_ETCHEDVERT: DrawEdge(dc, &r, EDGE_ETCHED, BF_LEFT); break;
    case SS_ETCHEDFRAME: DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT); break;
    default: break;
    }
}

void paint(HWND hwnd, const Static& s)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    DWORD style = StyleOf(hwnd);
    UINT type = type_of(style);
    HGDIOBJ old_font = SelectObject(dc, FontOr(s.font));
    RECT r = ClientRectOf(hwnd);
    HBRUSH back = ParentBrush(hwnd, dc, WM_CTLCOLORSTATIC);
    // The solid rectangles fill themselves in paint_shape. Any other type gets neither a
    // background nor a drawing.
    bool frame_only = type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_WHITEFRAME ||
                      type == SS_ETCHEDFRAME || type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT;
    if (is_text(type) || type == SS_BITMAP || frame_only) FillRect(dc, &r, back);
    if (is_text(type))
        paint_text(hwnd, dc, style);
    else if (type == SS_BITMAP)
        paint_image(hwnd, dc, s);
    else
        paint_shape(hwnd, dc, type);
    SelectObject(dc, old_font);
    EndPaint(hwnd, &ps);
}

} // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_NCCREATE) {
        AttachState<Static>(hwnd);
        // SS_SUNKEN is a half-sunken edge, which the window system draws as the static edge.
        if (reinterpret_cast<const CREATESTRUCTA*>(lparam)->style & SS_SUNKEN)
            SetWindowLongPtrA(hwnd, GWL_EXSTYLE, GetWindowLongPtrA(hwnd, GWL_EXSTYLE) | WS_EX_STATICEDGE);
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
    Static* s = StateOf<Static>(hwnd);
    if (!s) return DefWindowProcA(hwnd, msg, wparam, lparam);

    switch (msg) {
    case WM_CREATE:
        // Only picture statics read a resource name at creation; for the other types the name is
        // their text.
        if (type_of(StyleOf(hwnd)) == SS_BITMAP)
            load_image_from_name(hwnd, *s, *reinterpret_cast<CREATESTRUCTA*>(lparam));
        return 0;
    case WM_NCDESTROY:
        // Frees only a bitmap the control loaded itself.
        if (s->own_image) DeleteObject(s->image);
        DetachState<Static>(hwnd);
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_NCHITTEST:
        // HTTRANSPARENT passes the pointer to the window beneath, so a static without SS_NOTIFY
        // takes no clicks.
        if (!(StyleOf(hwnd) & SS_NOTIFY)) return HTTRANSPARENT;
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_LBUTTONDOWN:
        if (StyleOf(hwnd) & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (StyleOf(hwnd) & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(hwnd, *s); return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wparam);
        // The low word of lParam is the redraw flag.
        if (LOWORD(lparam)) Redraw(hwnd);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SETTEXT: {
        // DefWindowProcA stores the text first, so the repaint shows the new text.
        LRESULT r = DefWindowProcA(hwnd, msg, wparam, lparam);
        Redraw(hwnd);
        return r;
    }
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case STM_GETIMAGE: return wparam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(s->image) : 0;
    case STM_SETIMAGE: {
        // Only bitmaps on SS_BITMAP statics are taken; anything else returns 0 and changes
        // nothing.
        if (wparam != IMAGE_BITMAP || type_of(StyleOf(hwnd)) != SS_BITMAP) return 0;
        HBITMAP old = s->own_image ? nullptr : s->image; // one it loaded itself is not handed out
        set_image(hwnd, *s, reinterpret_cast<HBITMAP>(lparam));
        return reinterpret_cast<LRESULT>(old);
    }
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

} // namespace win32::controls
