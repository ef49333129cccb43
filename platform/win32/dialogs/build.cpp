/*
 * Turns a parsed dialog template into windows in two steps. LayoutFromTemplate picks the
 * template's font, measures base units from it and converts the dialog size, position and every
 * control rectangle from dialog units to pixels. BuildDialog then wraps a frame around that client
 * size and centres it on the work area if asked. It creates the dialog hidden, then creates each
 * control, hands it the font and records the first default push button. The own_font flag travels
 * with the layout and the dialog: it marks a font created here, which is deleted if building fails
 * early.
 */
#include "win32/dialogs/build.h"

#include "host/host.h"

#include <algorithm>
#include <cctype>

namespace win32::dialogs {

namespace {

bool same_face(const std::string& a, const char* b)
{
    std::size_t n = std::char_traits<char>::length(b);
    // Faces of different lengths never match; characters are then compared without regard to case.
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The template's font: "System" is the system font itself; other faces at their point
// size for the screen's dots per inch. No font without DS_SETFONT.
HFONT template_font(const rc::DialogTemplate& t, bool* own)
{
    *own = false;
    // Without DS_SETFONT, or with a point size of zero or less, the dialog gets no font.
    if (!(t.style & DS_SETFONT) || t.point_size <= 0) return nullptr;
    if (same_face(t.face, "System")) return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    // Points become pixels at the host's dpi, or 96 without a host. For example, 9 points at 96
    // dpi gives 9 * 96 / 72 = 12, so the height is -12.
    int dpi = host::installed() ? host::current().dpi() : 96;
    HFONT font = CreateFontA(-MulDivRound(t.point_size, dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             t.face.c_str());
    *own = font != nullptr;
    return font;
}

RECT to_pixels(int x, int y, int cx, int cy, const BaseUnits& b)
{
    int left = UnitsToPixelsX(x, b), top = UnitsToPixelsY(y, b);
    // The size is converted separately and added to the converted origin, rather than converting
    // the far edge.
    return RECT{left, top, left + UnitsToPixelsX(cx, b), top + UnitsToPixelsY(cy, b)};
}

} // namespace

HWND OwnerOf(HWND parent)
{
    HWND h = parent;
    while (h && (GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD)) h = GetParent(h);
    return IsWindow(h) ? h : nullptr;
}

DialogLayout LayoutFromTemplate(const rc::DialogTemplate& t, HWND owner, bool modal)
{
    DialogLayout out;
    out.style = t.style;
    // DS_MODALFRAME adds the modal frame extended style.
    out.ex_style = t.ex_style | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    out.caption = t.caption;
    out.font = template_font(t, &out.own_font);
    out.units = MeasureBaseUnits(out.font);
    RECT size = to_pixels(0, 0, t.cx, t.cy, out.units);
    out.client_width = size.right;
    out.client_height = size.bottom;
    // A modal dialog is always centred. Otherwise only DS_CENTER centres it.
    out.centre = modal || (t.style & DS_CENTER);
    if (!out.centre) {
        POINT origin{0, 0};
        // Without an owner, the template's x and y are taken from the screen's origin.
        if (owner) ClientToScreen(owner, &origin);
        out.at = POINT{origin.x + UnitsToPixelsX(t.x, out.units), origin.y + UnitsToPixelsY(t.y, out.units)};
    }
    for (const rc::DialogControl& c : t.controls)
        out.controls.push_back(
            {c.class_name, c.text, c.id, to_pixels(c.x, c.y, c.cx, c.cy, out.units), c.style, c.ex_style});
    return out;
}

HWND BuildDialog(const DialogLayout& layout, HINSTANCE instance, HWND owner, DLGPROC proc, ModalRun* run)
{
    // WS_VISIBLE is stripped so the dialog stays hidden while its controls are built.
    DWORD style = layout.style & ~DWORD(WS_VISIBLE);
    RECT frame{0, 0, layout.client_width, layout.client_height};
    AdjustWindowRectEx(&frame, style, FALSE, layout.ex_style);
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    POINT at = layout.at;
    if (layout.centre) {
        RECT work{};
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        // max keeps the top-left corner inside the work area when the dialog is larger. For
        // example, a work area 1024 wide and a dialog 1100 wide give (1024 - 1100) / 2 = -38,
        // raised to 0.
        at.x = std::max(work.left, work.left + (work.right - work.left - width) / 2);
        at.y = std::max(work.top, work.top + (work.bottom - work.top - height) / 2);
    }
    HWND dialog = CreateWindowExA(layout.ex_style, DialogClass(), layout.caption.c_str(), style, at.x, at.y, width,
                                  height, owner, nullptr, instance, nullptr);
    Dialog* d = DialogOf(dialog);
    // The window is not a dialog, so it is destroyed, and the font it would have owned is deleted
    // here.
    if (!d) {
        if (dialog) DestroyWindow(dialog);
        if (layout.own_font) DeleteObject(layout.font);
        return nullptr;
    }
    d->units = layout.units;
    d->own_font = layout.own_font;
    d->run = run;
    // The procedure is set after creation, so it does not receive the creation messages.
    SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (layout.font) SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(layout.font), FALSE);
    // DialogOf is read again after the send, since the message may have run code that destroyed
    // the dialog.
    if ((d = DialogOf(dialog))) d->font = layout.font;

    for (const ControlLayout& c : layout.controls) {
        const RECT& r = c.rect;
        // WS_EX_NOPARENTNOTIFY keeps children from sending WM_PARENTNOTIFY to the dialog.
        HWND control = CreateWindowExA(c.ex_style | WS_EX_NOPARENTNOTIFY, c.class_name.c_str(), c.text.param(), c.style,
                                       r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, nullptr);
        // Creating a control can run code that destroys the dialog; building then stops with no
        // result.
        if (!IsWindow(dialog)) return nullptr;
        if (!control) {
            // With DS_NOFAILCREATE, a control that fails to create is skipped instead of failing
            // the dialog.
            if (layout.style & DS_NOFAILCREATE) continue;
            DestroyWindow(dialog);
            return nullptr;
        }
        if (layout.font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(layout.font), FALSE);
        d = DialogOf(dialog);
        // The first control that reports DLGC_DEFPUSHBUTTON becomes the default id. Later ones
        // leave it unchanged.
        if (d && !d->default_id && (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            d->default_id = c.id;
    }
    return IsWindow(dialog) ? dialog : nullptr;
}

} // namespace win32::dialogs
