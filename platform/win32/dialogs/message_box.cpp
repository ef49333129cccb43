// MessageBoxA: a modal dialog laid out around its text: the icon at the top left, the
// text beside it (line breaks, tab stops every eight average characters, long lines
// wrapped at five eighths of the screen), the buttons centred below.
#include "win32/dialogs/build.h"
#include "win32/resources/icon.h"

#include "host/host.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace win32::dialogs;

// Classic sizes at 96 dots per inch.
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kIconGap = 14;
constexpr int kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 6, kButtonsAbove = 14;
// DT_NOPREFIX shows '&' literally. Measuring and painting both use this format, so the text fits
// the rect measured for it.
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

struct Button {
    int id;
    const char* text;
};

// Any type not listed, MB_OK included, gets a single OK. The list is therefore never empty, which
// the default-button index below relies on.
std::vector<Button> buttons_of(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
    }
}

// Types without an icon bit give nullptr, and the layout then leaves no icon column.
HICON icon_of(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return LoadIconA(nullptr, IDI_ERROR);
    case MB_ICONQUESTION: return LoadIconA(nullptr, IDI_QUESTION);
    case MB_ICONEXCLAMATION: return LoadIconA(nullptr, IDI_WARNING);
    case MB_ICONASTERISK: return LoadIconA(nullptr, IDI_INFORMATION);
    default: return nullptr;
    }
}

// The Box lives on MessageBoxA's stack for the whole modal run, and the dialog reaches it through
// DWLP_USER.
struct Box {
    std::string text;
    HICON icon = nullptr;
    RECT icon_rect{};
    RECT text_rect{};
    std::vector<Button> buttons;
    int default_id = IDOK;
};

// For example, 12 pixels at 144 dpi become 18.
int scaled(int pixels, int dpi) { return MulDivRound(pixels, dpi, 96); }

SIZE measure(HFONT font, const std::string& text, int max_width, UINT format)
{
    // A memory DC compatible with the screen measures the text as it will be painted. DT_CALCRECT,
    // with right set to max_width, wraps at that width and returns the height in bottom.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, max_width, 0};
    DrawTextA(dc, text.c_str(), int(text.size()), &r, format | DT_CALCRECT);
    SelectObject(dc, old);
    DeleteDC(dc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void draw_icon(HDC dc, HICON icon, const RECT& where)
{
    // If that fails, the icon image is blended by its alpha over the dialog face colour, one pixel
    // at a time.
    if (win32::DrawIconFine(dc, icon, where, GetSysColor(COLOR_3DFACE))) return;
    const win32::rc::IconImage* image = win32::IconImageOf(icon, where.right - where.left);
    if (!image) return;
    COLORREF face = GetSysColor(COLOR_3DFACE);
    int w = std::min<int>(image->color.width(), where.right - where.left);
    int h = std::min<int>(image->color.height(), where.bottom - where.top);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int a = image->alpha_at(x, y);
            if (a == 0) continue;
            gfx::Pixel p = image->color.at(x, y);
            // This is a rounded blend: fg 255 over bg 0 at alpha 128 gives (32640 + 127) / 255 =
            // 128.
            auto mix = [&](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            SetPixel(dc, where.left + x, where.top + y,
                     RGB(mix(int(p >> 16) & 255, GetRValue(face)), mix(int(p >> 8) & 255, GetGValue(face)),
                         mix(int(p) & 255, GetBValue(face))));
        }
}

bool has_button(const Box& box, int id)
{
    return std::any_of(box.buttons.begin(), box.buttons.end(), [&](const Button& b) { return b.id == id; });
}

INT_PTR CALLBACK message_box_proc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam)
{
    // The slot is zero until WM_INITDIALOG stores the Box, so earlier messages fall to default
    // handling.
    auto* box = reinterpret_cast<Box*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lparam);
        box = reinterpret_cast<Box*>(lparam);
        // With lparam TRUE, wparam is the control itself, so the default button gets the focus.
        // Returning FALSE keeps StartDialog from moving the focus to the first tab stop.
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, box->default_id)), TRUE);
        return FALSE;
    }
    case WM_PAINT: {
        if (!box) return FALSE;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        if (box->icon) draw_icon(dc, box->icon, box->icon_rect);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        RECT r = box->text_rect;
        DrawTextA(dc, box->text.c_str(), int(box->text.size()), &r, kTextFormat);
        SelectObject(dc, old);
        EndPaint(dialog, &ps);
        return TRUE;
    }
    case WM_COMMAND: {
        if (!box) return FALSE;
        int id = LOWORD(wparam);
        if (id == IDCANCEL && !has_button(*box, IDCANCEL)) {
            // Escape and the close box answer OK in a box with only OK; elsewhere nothing.
            if (box->buttons.size() == 1 && box->buttons[0].id == IDOK) EndDialog(dialog, IDOK);
            return TRUE;
        }
        // Any other id is ignored and the box stays open.
        if (has_button(*box, id)) EndDialog(dialog, id);
        return TRUE;
    }
    default: return FALSE;
    }
}

} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    int dpi = host::installed() ? host::current().dpi() : 96;
    Box box;
    box.text = text ? text : "";
    box.icon = icon_of(type);
    box.buttons = buttons_of(type);

    DialogLayout layout;
    layout.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    layout.ex_style = WS_EX_DLGMODALFRAME | ((type & MB_TOPMOST) ? WS_EX_TOPMOST : 0);
    layout.caption = caption ? caption : "Error";
    // This is eight points at the dpi: at 96 dpi MulDivRound(8, 96, 72) is 11. The value is
    // negative to ask for character height rather than cell height.
    layout.font =
        CreateFontA(-MulDivRound(8, dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
    // The dialog deletes this font when it is destroyed.
    layout.own_font = true;
    layout.units = MeasureBaseUnits(layout.font);

    int margin = scaled(kMargin, dpi), icon = box.icon ? scaled(kIconSize, dpi) : 0;
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int text_left = margin + (icon ? icon + scaled(kIconGap, dpi) : 0);
    // Text wraps at five eighths of the work-area width, less the text's left edge and the right
    // margin, and never below 100. A 1920 pixel work area with an icon at 96 dpi gives 1200 - 58 -
    // 12 = 1130.
    int max_text = std::max(100, (work.right - work.left) * 5 / 8 - text_left - margin);
    SIZE extent = measure(layout.font, box.text, max_text, kTextFormat);
    int content = std::max<int>(icon, extent.cy);
    box.icon_rect = RECT{margin, margin, margin + icon, margin + icon};
    // Text shorter than the icon is centred beside it: 16 pixels of text next to a 32 pixel icon
    // starts 8 pixels lower.
    int text_top = margin + (content - extent.cy) / 2;
    box.text_rect = RECT{text_left, text_top, text_left + extent.cx, text_top + extent.cy};

    int bw = scaled(kButtonWidth, dpi), bh = scaled(kButtonHeight, dpi), gap = scaled(kButtonGap, dpi);
    int n = int(box.buttons.size());
    // For example, three buttons at 96 dpi take 3 * 75 + 2 * 6 = 237 pixels.
    int row = n * bw + (n - 1) * gap;
    HFONT caption_font = CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
    // The caption is measured in a bold 11 pixel font, plus the close box and three margins, so a
    // short message still leaves room for a long title.
    int caption_width = measure(caption_font, layout.caption, 10000, DT_SINGLELINE | DT_NOPREFIX).cx +
                        GetSystemMetrics(SM_CXSIZE) + 3 * margin;
    DeleteObject(caption_font);
    layout.client_width = std::max({text_left + int(extent.cx) + margin, row + 2 * margin, caption_width});
    int buttons_top = margin + content + scaled(kButtonsAbove, dpi);
    layout.client_height = buttons_top + bh + margin;

    // The MB_DEFBUTTON bits give an index, clamped to the last button: MB_YESNO with MB_DEFBUTTON3
    // gives 2, clamped to 1, so No is the default.
    int def = std::min<int>(int((type & MB_DEFMASK) >> 8), n - 1);
    int x = (layout.client_width - row) / 2;
    box.default_id = box.buttons[std::size_t(def)].id;
    for (int i = 0; i < n; ++i) {
        DWORD kind = DWORD(i == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        // Only the first button carries WS_GROUP, so all the buttons form one group for the arrow
        // keys.
        ControlLayout c{"button",
                        win32::rc::Name(box.buttons[std::size_t(i)].text),
                        box.buttons[std::size_t(i)].id,
                        RECT{x, buttons_top, x + bw, buttons_top + bh},
                        DWORD(WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0)) | kind,
                        0};
        layout.controls.push_back(c);
        x += bw + gap;
    }
    MessageBeep(type);
    // The result is the id of the button that ended the box, -1 when the dialog cannot be made, or
    // 0 when a quit message ends the loop. The Box on this stack outlives the whole run.
    return int(RunModal(layout, nullptr, owner, message_box_proc, reinterpret_cast<LPARAM>(&box)));
}
