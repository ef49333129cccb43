// Painting of the list view: raised header buttons with the column captions, then the
// rows that the update touches, each cell's text clipped to its column.
#include "win32/controls/listview.h"

#include <algorithm>

namespace win32::controls {

namespace {

constexpr int kLabelPad = 2;   // text inset of the first column
constexpr int kSubItemPad = 6; // text inset of the other columns and of the captions

void fill_colour(HDC dc, const RECT& r, COLORREF c)
{
    HBRUSH brush = CreateSolidBrush(c);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// Only the right-align bit is honoured; any other format draws left-aligned.
UINT alignment(int format) { return (format & LVCFMT_RIGHT) ? DT_RIGHT : DT_LEFT; }

void paint_header(HWND hwnd, HDC dc, const ListView& v, int width)
{
    // Columns are laid out from x 0 in order, with no horizontal scroll. A final bevel fills the
    // header from the last column to width.
    int x = 0;
    for (const ListColumn& c : v.columns) {
        RECT cell{x, 0, x + c.width, v.header_height};
        RaisedBevel(dc, cell);
        RECT text{cell.left + kSubItemPad, cell.top, cell.right - kSubItemPad, cell.bottom - 1};
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextA(dc, c.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | alignment(c.format));
        x = cell.right;
    }
    if (x < width) RaisedBevel(dc, {x, 0, width, v.header_height});
}

void paint_row(HWND hwnd, HDC dc, ListView& v, int i, const RECT& row)
{
    // Row background first, then each cell. The text is measured so that the highlight or text
    // background covers only the label plus kLabelPad, not the whole cell.
    fill_colour(dc, row, v.back);
    const ListRow& r = v.rows[std::size_t(i)];
    bool show_selection = (r.state & LVIS_SELECTED) && (v.focused || (StyleOf(hwnd) & LVS_SHOWSELALWAYS));
    int x = row.left;
    for (std::size_t c = 0; c < v.columns.size(); ++c) {
        const ListColumn& col = v.columns[c];
        RECT cell{x, row.top, x + col.width, row.bottom};
        x = cell.right;
        const std::string& text = r.text(col.subitem);
        int pad = c == 0 ? kLabelPad : kSubItemPad;
        RECT inner{cell.left + pad, cell.top, cell.right - pad, cell.bottom};
        RECT size{0, 0, std::max<LONG>(inner.right - inner.left, 0), 0};
        DrawTextA(dc, text.c_str(), -1, &size, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        // The label is never wider than the inner area, even when the text is longer.
        int w = std::min<LONG>(size.right, inner.right - inner.left);
        RECT label = alignment(col.format) == DT_RIGHT ? RECT{inner.right - w, cell.top, inner.right, cell.bottom}
                                                       : RECT{inner.left, cell.top, inner.left + w, cell.bottom};
        // The padded label is kept within the cell on both sides.
        RECT behind{label.left - kLabelPad, cell.top, std::min(label.right + kLabelPad, cell.right), cell.bottom};
        behind.left = std::max(behind.left, cell.left);
        COLORREF ink = v.text_colour;
        // Selection and focus are drawn only in the first column. While unfocused, the selection
        // shows only under LVS_SHOWSELALWAYS; the focus frame shows only while focused.
        if (c == 0 && show_selection) {
            FillSys(dc, behind, COLOR_HIGHLIGHT);
            ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
        } else if (v.text_back != CLR_NONE && !text.empty()) {
            fill_colour(dc, behind, v.text_back);
        }
        SetTextColor(dc, ink);
        DrawTextA(dc, text.c_str(), -1, &inner, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | alignment(col.format));
        if (c == 0 && v.focused && (r.state & LVIS_FOCUSED)) FocusFrame(dc, behind);
    }
}

bool overlaps(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

const std::string& ListRow::text(int subitem) const
{
    // Missing sub-items read as one shared empty string, so callers may ask for any sub-item.
    static const std::string kNone;
    return subitem >= 0 && std::size_t(subitem) < texts.size() ? texts[std::size_t(subitem)] : kNone;
}

void MeasureList(HWND hwnd, ListView& v)
{
    if (v.measured) return;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontOr(v.font));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    // Heights follow the font: tmHeight 16 gives a 21-pixel header and 17-pixel rows.
    v.header_height = tm.tmHeight + 5;
    v.row_height = tm.tmHeight + 1;
    v.measured = true;
}

RECT RowsArea(HWND hwnd, ListView& v)
{
    MeasureList(hwnd, v);
    RECT r = ClientRectOf(hwnd);
    // In a window shorter than the header, the rows area is empty rather than inverted.
    r.top = std::min<LONG>(v.header_height, r.bottom);
    if (v.scroll && IsWindowVisible(v.scroll))
        r.right = std::max<LONG>(r.left, r.right - GetSystemMetrics(SM_CXVSCROLL));
    return r;
}

int VisibleRows(HWND hwnd, ListView& v)
{
    RECT area = RowsArea(hwnd, v);
    // Only whole rows count, with at least 1: 79 pixels of 17-pixel rows gives 4.
    return std::max(1, int(area.bottom - area.top) / std::max(1, v.row_height));
}

RECT RowRect(HWND hwnd, ListView& v, int i)
{
    RECT area = RowsArea(hwnd, v);
    // Rows above top, or starting at or below the area's bottom, get an empty rect; a last row
    // partly in view is cut at the bottom.
    if (i < v.top) return {};
    int y = area.top + (i - v.top) * v.row_height;
    if (y >= area.bottom) return {};
    return {area.left, y, area.right, std::min<LONG>(y + v.row_height, area.bottom)};
}

int RowAt(HWND hwnd, ListView& v, int y)
{
    RECT area = RowsArea(hwnd, v);
    if (y < area.top || y >= area.bottom) return -1;
    // A partly shown last row still counts; the space below the last row gives -1.
    int i = v.top + (y - area.top) / v.row_height;
    return i < int(v.rows.size()) ? i : -1;
}

void PaintList(HWND hwnd, ListView& v)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    MeasureList(hwnd, v);
    HGDIOBJ old_font = SelectObject(dc, FontOr(v.font));
    SetBkMode(dc, TRANSPARENT);
    RECT client = ClientRectOf(hwnd);
    RECT area = RowsArea(hwnd, v);
    // The header is repainted only when the update area reaches into it.
    if (ps.rcPaint.top < v.header_height) paint_header(hwnd, dc, v, client.right);

    int below = area.top;
    for (int i = v.top; i < int(v.rows.size()); ++i) {
        RECT row = RowRect(hwnd, v, i);
        // Rows are visited from top until the first one out of view, and only those meeting the
        // update area are painted.
        if (row.bottom <= row.top) break;
        if (overlaps(row, ps.rcPaint)) paint_row(hwnd, dc, v, i, row);
        below = row.bottom;
    }
    // The space under the last row, or the whole area for an empty list, is filled with the
    // background colour.
    RECT empty{area.left, below, area.right, area.bottom};
    if (empty.bottom > empty.top && overlaps(empty, ps.rcPaint)) fill_colour(dc, empty, v.back);
    SelectObject(dc, old_font);
    EndPaint(hwnd, &ps);
}

} // namespace win32::controls
