/*
 * Measures and paints classic menus. LayoutBar and LayoutPopup turn a Menu's items into
 * rectangles, DrawBar and DrawPopup paint from those rectangles, and ItemAt maps a point back to
 * an item index. All text is measured on one shared memory DC that holds the shared menu font, so
 * layout and drawing agree on sizes. Item text is split at its first tab into a label and an
 * accelerator. Greyed items are drawn embossed, a highlight copy one pixel down and right with the
 * shadow colour on top, except a highlighted pop-up item, which gets grey text.
 */
#include "win32/menus/look.h"

#include <algorithm>

namespace win32::menus {

namespace {

constexpr int kFrame = 3;       // raised edge and one pixel of menu colour
constexpr int kTickColumn = 17; // the tick, left of the text
constexpr int kArrowColumn = 17;
constexpr int kAccelGap = 12;
constexpr int kBarPadding = 6; // left and right of a bar item's text
constexpr int kSeparatorHeight = 9;

// Created on the first call and kept for the program's life with MenuFont selected; it is never
// released.
HDC measure_dc()
{
    static HDC dc = [] {
        HDC d = CreateCompatibleDC(nullptr);
        SelectObject(d, MenuFont());
        return d;
    }();
    return dc;
}

// Empty text gives 0 without calling GDI. DT_CALCRECT draws nothing and only widens r to fit the
// single line, so the width is right minus left.
int text_width(const std::string& text)
{
    if (text.empty()) return 0;
    RECT r{0, 0, 0, 0};
    DrawTextA(measure_dc(), text.c_str(), int(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    return r.right - r.left;
}

int text_height()
{
    TEXTMETRICA tm{};
    GetTextMetricsA(measure_dc(), &tm);
    return tm.tmHeight;
}

// Rows are the font height plus 5, at least 17 pixels: a font 13 pixels high gives 18, one 10 high
// gives 17.
int item_height() { return std::max(text_height() + 5, 17); }

// "Label\tAccel" -> label and accelerator text.
std::pair<std::string, std::string> split_tab(const std::string& text)
{
    // Only the first tab splits, so "Open\tCtrl+O" gives "Open" and "Ctrl+O". Text with no tab
    // gives an empty accelerator.
    auto tab = text.find('\t');
    if (tab == std::string::npos) return {text, {}};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

void fill(HDC dc, const RECT& r, int colour) { FillRect(dc, &r, GetSysColorBrush(colour)); }

// Each row is read up to its terminating null. Only 'X' cells are set, so every other cell keeps
// what is already drawn.
void put_pixels(HDC dc, int x, int y, const char* const* rows, int count, COLORREF colour)
{
    for (int row = 0; row < count; ++row)
        for (int col = 0; rows[row][col]; ++col)
            if (rows[row][col] == 'X') SetPixel(dc, x + col, y + row, colour);
}

void draw_tick(HDC dc, const RECT& cell, COLORREF colour)
{
    static const char* const rows[] = {"......X", ".....XX", "X...XXX", "XX.XXX.", "XXXXX..", ".XXX...", "..X...."};
    // Centres the 7 by 7 pattern in cell, with odd spare space rounded down. A 17 pixel column
    // gives an offset of (17-7)/2 = 5.
    int x = cell.left + (cell.right - cell.left - 7) / 2, y = cell.top + (cell.bottom - cell.top - 7) / 2;
    put_pixels(dc, x, y, rows, 7, colour);
}

void draw_arrow(HDC dc, const RECT& cell, COLORREF colour)
{
    static const char* const rows[] = {"X...", "XX..", "XXX.", "XXXX", "XXX.", "XX..", "X..."};
    // The arrow is 4 wide and 7 tall. In a 17 pixel column it starts (17-4)/2 = 6 pixels in.
    int x = cell.left + (cell.right - cell.left - 4) / 2, y = cell.top + (cell.bottom - cell.top - 7) / 2;
    put_pixels(dc, x, y, rows, 7, colour);
}

// Text in one colour, or embossed (a light copy one pixel down and right, then the shadow).
void draw_text(HDC dc, const std::string& text, RECT r, UINT format, COLORREF colour, bool embossed)
{
    if (text.empty()) return;
    // DT_VCENTER has an effect only together with DT_SINGLELINE, so both are always added.
    format |= DT_SINGLELINE | DT_VCENTER;
    if (embossed) {
        RECT shifted = Offset(r, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
        DrawTextA(dc, text.c_str(), int(text.size()), &shifted, format);
        // When embossed, the colour passed in is replaced by the shadow colour.
        colour = GetSysColor(COLOR_3DSHADOW);
    }
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), int(text.size()), &r, format);
}

} // namespace

HFONT MenuFont()
{
    // Created once and shared by measuring and drawing. The negative height asks GDI for a
    // character height of 11 rather than a cell height.
    static HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
    return font;
}

// Places items left to right. An item wraps to a new row when it would overflow width or carries a
// break flag, but never while it is first in its row, so an item wider than width still gets a row
// of its own. Separators take only kBarPadding.
BarLayout LayoutBar(const Menu& menu, int width)
{
    BarLayout out;
    int row_height = GetSystemMetrics(SM_CYMENU);
    int x = 0, y = 0;
    std::size_t help = SIZE_MAX;
    // x is the row's used width at this point. With width 300, x 200 and the help item at 2, items
    // 2 up to end move right by 100. A full or overflowing row moves nothing. help is reset so
    // each row finds its own help item.
    auto finish_row = [&](std::size_t end) {
        // The MF_HELP item and those after it in the row sit at the right end.
        if (help < end) {
            int shift = width - x;
            if (shift > 0)
                for (std::size_t i = help; i < end; ++i) out.items[i] = Offset(out.items[i], shift, 0);
        }
        help = SIZE_MAX;
    };
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const Item& it = menu.items[i];
        // A label 30 pixels wide gives 30 + 2*6 = 42.
        int w = it.separator() ? kBarPadding : text_width(split_tab(it.text).first) + 2 * kBarPadding;
        bool wrap = x > 0 && (x + w > width || (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)));
        if (wrap) {
            finish_row(i);
            x = 0;
            y += row_height;
        }
        // Only the first MF_HELP item in a row marks where the right-aligned group starts.
        if ((it.flags & MF_HELP) && help == SIZE_MAX) help = i;
        out.items.push_back(RECT{x, y, x + w, y + row_height});
        x += w;
    }
    finish_row(menu.items.size());
    // The last row is always counted, so even an empty bar is one SM_CYMENU row tall.
    out.height = y + row_height;
    return out;
}

void DrawBar(HDC dc, const Menu& menu, const RECT& bar, int hot, BarLook look)
{
    fill(dc, bar, COLOR_MENU);
    // The layout is rebuilt from the bar's current width on every paint, the same way the menu
    // loop hit-tests the bar.
    BarLayout layout = LayoutBar(menu, bar.right - bar.left);
    HGDIOBJ old_font = SelectObject(dc, MenuFont());
    int old_mode = SetBkMode(dc, TRANSPARENT);
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const Item& it = menu.items[i];
        if (it.separator()) continue;
        RECT r = Offset(layout.items[i], bar.left, bar.top);
        // Rows only go downward, so the first item below the given rectangle ends the drawing.
        if (r.top >= bar.bottom) break;
        bool is_hot = int(i) == hot && look != BarLook::Plain;
        if (is_hot) {
            RECT edge = r;
            DrawEdge(dc, &edge, look == BarLook::Sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        }
        // Highlighting applies only when look is not Plain. Sunken also shifts the text one pixel
        // down and right.
        RECT text = (is_hot && look == BarLook::Sunken) ? Offset(r, 1, 1) : r;
        draw_text(dc, split_tab(it.text).first, text, DT_CENTER, GetSysColor(COLOR_MENUTEXT), it.greyed());
    }
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
}

PopupLayout LayoutPopup(const Menu& menu)
{
    PopupLayout out;
    int label = 0, accel = 0;
    for (const Item& it : menu.items) {
        if (it.separator()) continue;
        auto [l, a] = split_tab(it.text);
        label = std::max(label, text_width(l));
        accel = std::max(accel, text_width(a));
    }
    // With a label 60 wide and an accelerator 40 wide: 3+17+60+12+40+17+3 = 152. With no
    // accelerators the gap is dropped: 3+17+60+17+3 = 100.
    out.width = kFrame + kTickColumn + label + (accel ? kAccelGap + accel : 0) + kArrowColumn + kFrame;
    int y = kFrame, h = item_height();
    for (const Item& it : menu.items) {
        int ih = it.separator() ? kSeparatorHeight : h;
        out.items.push_back(RECT{kFrame, y, out.width - kFrame, y + ih});
        y += ih;
    }
    // An empty menu still gets a height of 2*3+2 = 8.
    out.height = std::max(y + kFrame, 2 * kFrame + 2);
    return out;
}

void DrawPopup(HDC dc, const Menu& menu, const PopupLayout& layout, int hot)
{
    RECT all{0, 0, layout.width, layout.height};
    fill(dc, all, COLOR_MENU);
    RECT edge = all;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    HGDIOBJ old_font = SelectObject(dc, MenuFont());
    int old_mode = SetBkMode(dc, TRANSPARENT);
    // Accelerators end just left of the arrow column. Label and accelerator share one rectangle,
    // the label drawn left-aligned and the accelerator right-aligned.
    int accel_right = layout.width - kFrame - kArrowColumn;
    // Stops at the shorter of the two lists, so a layout with fewer entries than the menu is never
    // indexed past its end.
    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
        const Item& it = menu.items[i];
        const RECT& r = layout.items[i];
        if (it.separator()) {
            // Two one-pixel lines, shadow above highlight, just above the middle of the
            // separator's 9-pixel row.
            int mid = (r.top + r.bottom) / 2 - 1;
            fill(dc, RECT{r.left + 1, mid, r.right - 1, mid + 1}, COLOR_3DSHADOW);
            fill(dc, RECT{r.left + 1, mid + 1, r.right - 1, mid + 2}, COLOR_3DHILIGHT);
            continue;
        }
        bool is_hot = int(i) == hot;
        COLORREF colour = GetSysColor(is_hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        if (is_hot) fill(dc, r, COLOR_HIGHLIGHT);
        // A greyed hot item gets plain grey text on the highlight instead of embossing.
        if (is_hot && it.greyed()) colour = GetSysColor(COLOR_GRAYTEXT);
        bool embossed = it.greyed() && !is_hot;
        COLORREF mark = embossed ? GetSysColor(COLOR_3DSHADOW) : colour;
        if (it.flags & MF_CHECKED) {
            RECT cell{r.left, r.top, r.left + kTickColumn, r.bottom};
            if (embossed) draw_tick(dc, Offset(cell, 1, 1), GetSysColor(COLOR_3DHILIGHT));
            draw_tick(dc, cell, mark);
        }
        auto [label, accel] = split_tab(it.text);
        RECT text{r.left + kTickColumn, r.top, accel_right, r.bottom};
        draw_text(dc, label, text, DT_LEFT, colour, embossed);
        if (!accel.empty()) draw_text(dc, accel, text, DT_RIGHT, colour, embossed);
        if (it.has_popup()) {
            RECT cell{r.right - kArrowColumn, r.top, r.right, r.bottom};
            if (embossed) draw_arrow(dc, Offset(cell, 1, 1), GetSysColor(COLOR_3DHILIGHT));
            draw_arrow(dc, cell, mark);
        }
    }
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
}

// Scans in order and returns the first rectangle that holds pt. Contains excludes the right and
// bottom edges, so adjacent items never both match.
int ItemAt(const std::vector<RECT>& items, POINT pt)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Contains(items[i], pt)) return int(i);
    return -1;
}

} // namespace win32::menus
