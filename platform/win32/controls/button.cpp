// The "button" class: push buttons (plain and default), automatic and plain check boxes,
// and group boxes. A button is pressed by the left mouse button (released over it) or by
// Space while it has the focus; Enter belongs to the dialog. Group boxes take no input,
// are transparent to the mouse and never paint their inside: the parent's drawing and the
// controls inside them show through.
#include "win32/controls/control.h"

#include <algorithm>

namespace win32::controls {

namespace {

struct Button {
    HFONT font = nullptr;
    UINT check = BST_UNCHECKED;
    bool pushed = false;   // shown pressed (BST_PUSHED)
    bool tracking = false; // the left mouse button went down on it: captured
    bool space_down = false;
    bool focused = false;
    HBITMAP image = nullptr; // BS_BITMAP
};

constexpr int kCheckBox = 13; // side of the check box square

UINT type_of(DWORD style) { return style & BS_TYPEMASK; }
bool is_check_box(UINT type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool is_radio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool is_group_box(UINT type) { return type == BS_GROUPBOX; }

void set_pushed(HWND hwnd, Button* b, bool pushed)
{
    if (b->pushed == pushed) return;
    b->pushed = pushed;
    Redraw(hwnd);
}

// A finished press: automatic boxes change their own state, then the parent hears of it.
// The parent may destroy the button: nothing of it is touched afterwards.
void clicked(HWND hwnd, Button* b)
{
    UINT type = type_of(StyleOf(hwnd));
    if (type == BS_AUTOCHECKBOX) {
        b->check = b->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        Redraw(hwnd);
    } else if (type == BS_AUTO3STATE) {
        b->check = (b->check + 1) % 3;
        Redraw(hwnd);
    } else if (type == BS_AUTORADIOBUTTON) {
        b->check = BST_CHECKED;
        Redraw(hwnd);
    }
    NotifyParent(hwnd, BN_CLICKED);
}

// Text of a button: centred in `r`, embossed when disabled, mnemonics underlined.
void caption(HDC dc, const std::string& text, RECT r, UINT format, bool enabled)
{
    if (text.empty()) return;
    SetBkMode(dc, TRANSPARENT);
    if (enabled)
        DrawTextA(dc, text.c_str(), -1, &r, format);
    else
        DrawDisabledText(dc, text.c_str(), r, format);
}

void paint_push_button(HWND hwnd, HDC dc, const Button& b)
{
    DWORD style = StyleOf(hwnd);
    bool enabled = IsWindowEnabled(hwnd);
    RECT r = ClientRectOf(hwnd);
    ParentBrush(hwnd, dc, WM_CTLCOLORBTN);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    if (type_of(style) == BS_DEFPUSHBUTTON || b.pushed) {
        Frame(dc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    int shift = 0;
    if (b.pushed) {
        Frame(dc, r, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
        RECT face{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        FillSys(dc, face, COLOR_BTNFACE);
        shift = 1;
    } else {
        RaisedBevel(dc, r);
    }
    RECT inside{r.left + 2 + shift, r.top + 2 + shift, r.right - 2 + shift, r.bottom - 2 + shift};
    if ((style & BS_BITMAP) && b.image) {
        BITMAP bm{};
        GetObjectA(b.image, sizeof bm, &bm);
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, b.image);
        int x = inside.left + (inside.right - inside.left - bm.bmWidth) / 2;
        int y = inside.top + (inside.bottom - inside.top - bm.bmHeight) / 2;
        BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
    } else {
        caption(dc, TextOf(hwnd), inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
    }
    if (b.focused) FocusFrame(dc, {r.left + 3, r.top + 3, r.right - 3, r.bottom - 3});
}

// The classic tick: seven columns, drawn one pixel column at a time, three pixels tall.
void tick(HDC dc, int x, int y, COLORREF ink)
{
    static constexpr int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i)
        for (int k = 0; k < 3; ++k) SetPixel(dc, x + i, y + kTop[i] + k, ink);
}

void paint_check_box(HWND hwnd, HDC dc, const Button& b)
{
    DWORD style = StyleOf(hwnd);
    bool enabled = IsWindowEnabled(hwnd);
    RECT r = ClientRectOf(hwnd);
    HBRUSH back = ParentBrush(hwnd, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &r, back);

    bool left_text = (style & BS_LEFTTEXT) != 0;
    int top = (r.bottom - r.top - kCheckBox) / 2;
    RECT box{left_text ? r.right - kCheckBox : r.left, top, 0, top + kCheckBox};
    box.right = box.left + kCheckBox;
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillSys(dc, box, b.pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW);
    if (b.check == BST_CHECKED || b.check == BST_INDETERMINATE) {
        COLORREF ink = GetSysColor(!enabled || b.check == BST_INDETERMINATE ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
        tick(dc, box.left + 1, box.top + 1, ink);
    }

    std::string text = TextOf(hwnd);
    RECT t{left_text ? r.left : r.left + kCheckBox + 4, r.top, left_text ? r.right - kCheckBox - 4 : r.right, r.bottom};
    UINT format = DT_VCENTER | DT_SINGLELINE | (left_text ? DT_RIGHT : DT_LEFT);
    caption(dc, text, t, format, enabled);
    if (b.focused && !text.empty()) {
        RECT size{0, 0, t.right - t.left, 0};
        DrawTextA(dc, text.c_str(), -1, &size, DT_SINGLELINE | DT_CALCRECT);
        int h = size.bottom, w = std::min<int>(size.right, t.right - t.left);
        int y = t.top + (t.bottom - t.top - h) / 2;
        int x = left_text ? t.right - w : t.left;
        FocusFrame(dc, {x - 1, y - 1, x + w + 1, y + h + 1});
    }
}

// The etched frame with the caption breaking its top line. Only the frame and the
// caption are drawn: the inside stays as the parent and the game left it.
void paint_group_box(HWND hwnd, HDC dc)
{
    RECT r = ClientRectOf(hwnd);
    HBRUSH back = ParentBrush(hwnd, dc, WM_CTLCOLORSTATIC);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    RECT frame{r.left, r.top + tm.tmHeight / 2, r.right, r.bottom};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);

    std::string text = TextOf(hwnd);
    if (text.empty()) return;
    RECT size{0, 0, r.right - r.left, 0};
    DrawTextA(dc, text.c_str(), -1, &size, DT_SINGLELINE | DT_CALCRECT);
    RECT t{r.left + 8, r.top, std::min<LONG>(r.left + 8 + size.right, r.right - 8), r.top + tm.tmHeight};
    RECT gap{t.left - 2, t.top, std::min<LONG>(t.right + 2, r.right - 2), t.bottom};
    FillRect(dc, &gap, back);
    caption(dc, text, t, DT_LEFT | DT_TOP | DT_SINGLELINE, IsWindowEnabled(hwnd));
}

void paint(HWND hwnd, Button* b)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    HGDIOBJ old_font = SelectObject(dc, FontOr(b->font));
    UINT type = type_of(StyleOf(hwnd));
    if (is_group_box(type))
        paint_group_box(hwnd, dc);
    else if (is_check_box(type) || is_radio(type))
        paint_check_box(hwnd, dc, *b);
    else
        paint_push_button(hwnd, dc, *b);
    SelectObject(dc, old_font);
    EndPaint(hwnd, &ps);
}

// A caption of another length leaves pieces of the old one on the frame line: the
// parent repaints the caption's band, and the transparent group box draws over it again.
void refresh_group_caption(HWND hwnd, HFONT font)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontOr(font));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    RECT r = ClientRectOf(hwnd);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.top + tm.tmHeight}};
    HWND parent = GetParent(hwnd);
    MapWindowPoints(hwnd, parent, corners, 2);
    RECT band{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    if (parent) InvalidateRect(parent, &band, TRUE);
    Redraw(hwnd);
}

LRESULT dialog_code(DWORD style)
{
    UINT type = type_of(style);
    if (is_group_box(type)) return DLGC_STATIC;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (is_radio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    return DLGC_BUTTON;
}

void end_mouse_press(HWND hwnd, Button* b)
{
    b->tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
}

} // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_NCCREATE) {
        AttachState<Button>(hwnd);
        // A group box is drawn over its siblings, never cut out of them or of its parent.
        if (is_group_box(type_of(reinterpret_cast<const CREATESTRUCTA*>(lparam)->style)))
            SetWindowLongPtrA(hwnd, GWL_EXSTYLE, GetWindowLongPtrA(hwnd, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
    Button* b = StateOf<Button>(hwnd);
    if (!b) return DefWindowProcA(hwnd, msg, wparam, lparam);
    UINT type = type_of(StyleOf(hwnd));

    switch (msg) {
    case WM_NCDESTROY: DetachState<Button>(hwnd); return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_NCHITTEST:
        if (is_group_box(type)) return HTTRANSPARENT;
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_ERASEBKGND: return 1; // the paint covers what it owns, and only that
    case WM_PAINT: paint(hwnd, b); return 0;
    case WM_SETFONT:
        b->font = reinterpret_cast<HFONT>(wparam);
        if (LOWORD(lparam)) Redraw(hwnd);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(b->font);
    case WM_SETTEXT: {
        LRESULT r = DefWindowProcA(hwnd, msg, wparam, lparam);
        if (is_group_box(type))
            refresh_group_caption(hwnd, b->font);
        else
            Redraw(hwnd);
        return r;
    }
    case WM_ENABLE:
        if (!wparam) {
            b->space_down = false;
            b->pushed = false;
            end_mouse_press(hwnd, b);
        }
        Redraw(hwnd);
        return 0;
    case WM_GETDLGCODE: return dialog_code(StyleOf(hwnd));
    case WM_SETFOCUS:
        b->focused = true;
        Redraw(hwnd);
        if (StyleOf(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        b->focused = false;
        if (b->space_down) {
            b->space_down = false;
            b->pushed = false;
        }
        Redraw(hwnd);
        if (StyleOf(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
        return 0;

    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (is_group_box(type)) return 0;
        if (GetFocus() != hwnd) SetFocus(hwnd);
        if (!(b = StateOf<Button>(hwnd))) return 0;
        b->tracking = true;
        SetCapture(hwnd);
        set_pushed(hwnd, b, true);
        return 0;
    case WM_MOUSEMOVE:
        if (b->tracking) {
            RECT r = ClientRectOf(hwnd);
            POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            set_pushed(hwnd, b, p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom);
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!b->tracking) return 0;
        bool inside = b->pushed;
        end_mouse_press(hwnd, b);
        set_pushed(hwnd, b, false);
        if (inside) clicked(hwnd, b);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (b->tracking) {
            b->tracking = false;
            set_pushed(hwnd, b, false);
        }
        return 0;
    case WM_KEYDOWN:
        if (wparam == VK_SPACE && !is_group_box(type)) {
            if (!b->tracking) {
                b->space_down = true;
                set_pushed(hwnd, b, true);
            }
            return 0;
        }
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_KEYUP:
        if (wparam == VK_SPACE && b->space_down) {
            b->space_down = false;
            bool pushed = b->pushed;
            set_pushed(hwnd, b, false);
            if (pushed) clicked(hwnd, b);
            return 0;
        }
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_CHAR: return 0;

    case BM_GETCHECK: return is_check_box(type) || is_radio(type) ? b->check : BST_UNCHECKED;
    case BM_SETCHECK: {
        if (!is_check_box(type) && !is_radio(type)) return 0;
        UINT check = UINT(wparam);
        if (check > BST_INDETERMINATE || (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE))
            check = check == BST_INDETERMINATE ? BST_CHECKED : BST_UNCHECKED;
        if (b->check != check) {
            b->check = check;
            Redraw(hwnd);
        }
        return 0;
    }
    case BM_GETSTATE:
        return (is_check_box(type) || is_radio(type) ? b->check : 0) | (b->pushed ? BST_PUSHED : 0) |
               (b->focused ? BST_FOCUS : 0);
    case BM_SETSTATE: set_pushed(hwnd, b, wparam != 0); return 0;
    case BM_SETSTYLE: {
        // Only the kind changes (the dialog manager moves the default look between push
        // buttons); the other style bits stay.
        DWORD style = StyleOf(hwnd);
        SetWindowLongPtrA(hwnd, GWL_STYLE, LONG_PTR((style & ~DWORD(BS_TYPEMASK)) | (DWORD(wparam) & BS_TYPEMASK)));
        if (LOWORD(lparam)) Redraw(hwnd);
        return 0;
    }
    case BM_CLICK:
        if (IsWindowEnabled(hwnd) && !is_group_box(type)) clicked(hwnd, b);
        return 0;
    case BM_GETIMAGE: return wparam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(b->image) : 0;
    case BM_SETIMAGE: {
        if (wparam != IMAGE_BITMAP) return 0;
        HBITMAP old = b->image;
        b->image = reinterpret_cast<HBITMAP>(lparam);
        Redraw(hwnd);
        return reinterpret_cast<LRESULT>(old);
    }
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

} // namespace win32::controls
