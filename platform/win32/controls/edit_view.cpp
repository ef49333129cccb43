/*
 * Lays out and paints one line of editable text. Measure caches each shown character's left edge
 * as a running pixel total. The other functions turn those edges into the text's origin, the caret
 * strip, the boundary under a click and the horizontal scroll that keeps the caret in view. Each
 * of them calls Measure first, and the cache is reused while e.measured stays set, so a change to
 * the text, font or password style shows only once that flag is cleared. PaintEdit draws text,
 * selection band and caret into a memory bitmap and then copies it to the window.
 */
#include "win32/controls/edit_view.h"

#include "text/utf8.h"

#include <algorithm>

namespace win32::controls {

namespace {

// Total pixel width of the shown text, which is its last edge; 0 while nothing has been measured.
int text_width(const Edit& e) { return e.edges.empty() ? 0 : e.edges.back(); }

// The client rect less kEditMargin on each side. Right is kept at least at left, so a box narrower
// than both margins gives width 0, never a negative width.
RECT text_area(HWND hwnd)
{
    RECT r = ClientRectOf(hwnd);
    r.left += kEditMargin;
    r.right = std::max(r.left, r.right - kEditMargin);
    return r;
}

} // namespace

std::u32string ShownText(HWND hwnd, const Edit& e)
{
    // In password mode every character is replaced by e.password, so measuring and painting see as
    // many characters as the model holds but none of its text.
    if (StyleOf(hwnd) & ES_PASSWORD) return std::u32string(e.model.size(), e.password);
    return e.model.text();
}

void Measure(HWND hwnd, Edit& e)
{
    // The edges stay cached while measured is set and are rebuilt only after something clears it.
    if (e.measured) return;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontOr(e.font));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    e.line_height = tm.tmHeight;
    std::u32string shown = ShownText(hwnd, e);
    // Each character is measured alone and added to the previous edge, so edges[i] is the sum of
    // the widths before i. With widths 7 and 6, "ab" gives edges {0, 7, 13}.
    e.edges.assign(shown.size() + 1, 0);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        std::string one = text::encode_utf8(std::u32string_view(&shown[i], 1));
        SIZE size{};
        GetTextExtentPoint32A(dc, one.data(), int(one.size()), &size);
        e.edges[i + 1] = e.edges[i] + size.cx;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    e.measured = true;
}

bool FitsWidth(HWND hwnd, Edit& e)
{
    Measure(hwnd, e);
    RECT area = text_area(hwnd);
    // A text exactly as wide as the area counts as fitting.
    return text_width(e) <= area.right - area.left;
}

int TextOrigin(HWND hwnd, Edit& e)
{
    Measure(hwnd, e);
    RECT area = text_area(hwnd);
    int room = area.right - area.left, width = text_width(e);
    // Alignment applies only while the text is narrower than the area; otherwise the text starts
    // at the left margin, shifted by the scroll. For ES_CENTER with room 100 and width 40, the
    // origin is area.left + 30.
    if (width < room) {
        DWORD style = StyleOf(hwnd);
        if (style & ES_CENTER) return area.left + (room - width) / 2;
        if (style & ES_RIGHT) return area.right - width;
        return area.left;
    }
    return area.left - e.scroll;
}

int TextTop(HWND hwnd, Edit& e)
{
    Measure(hwnd, e);
    int height = ClientRectOf(hwnd).bottom;
    int spare = height - e.line_height;
    return spare >= 0 ? std::min(1, spare / 2) : spare / 2;
}

void KeepCaretVisible(HWND hwnd, Edit& e)
{
    Measure(hwnd, e);
    RECT area = text_area(hwnd);
    int room = area.right - area.left, width = text_width(e);
    // Scroll stays 0 whenever the text fits, matching TextOrigin, which ignores scroll in that
    // case.
    if (width < room || room <= 0) {
        e.scroll = 0;
        return;
    }
    // The caret index is clamped to the last edge, so a caret past the measured text cannot index
    // out of range.
    int caret = e.edges[std::min(e.model.caret(), e.edges.size() - 1)];
    // When the caret leaves the view, the scroll goes a further quarter of the room. With room
    // 100, width 300, scroll 0 and the caret at 150: 150 > 99, so scroll becomes 150 - 100 + 1 +
    // 25 = 76, and the caret shows 74 pixels into the area.
    if (caret < e.scroll) e.scroll = std::max(0, caret - room / 4);
    if (caret > e.scroll + room - 1) e.scroll = caret - room + 1 + room / 4;
    // The largest scroll, width - room + 1, puts a caret at the very end on the last pixel inside
    // the area.
    e.scroll = std::clamp(e.scroll, 0, std::max(0, width - room + 1));
}

std::size_t BoundaryAt(HWND hwnd, Edit& e, int x)
{
    int origin = TextOrigin(hwnd, e);
    // Finds the first edge at or right of the click, relative to the origin, then takes the
    // previous edge if it is strictly nearer, so ties go to the later boundary. With edges {0, 7,
    // 13} and a click 9 pixels in, 9 - 7 = 2 beats 13 - 9 = 4, giving boundary 1.
    auto it = std::lower_bound(e.edges.begin(), e.edges.end(), x - origin);
    std::size_t i = std::size_t(it - e.edges.begin());
    // A click past the end of the text gives the last boundary; a click left of the origin gives
    // 0.
    if (i >= e.edges.size()) return e.edges.size() - 1;
    if (i > 0 && (x - origin) - e.edges[i - 1] < e.edges[i] - (x - origin)) --i;
    return i;
}

RECT CaretRect(HWND hwnd, Edit& e)
{
    int x = TextOrigin(hwnd, e) + e.edges[std::min(e.model.caret(), e.edges.size() - 1)];
    int top = TextTop(hwnd, e);
    // The strip runs from one pixel left of the caret's x to two right of it, wider than the
    // one-pixel bar PaintEdit draws, so invalidating it covers the bar.
    return {x - 1, top, x + 2, top + e.line_height};
}

void PaintEdit(HWND hwnd, Edit& e)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    Measure(hwnd, e);
    RECT client = ClientRectOf(hwnd);
    DWORD style = StyleOf(hwnd);
    bool enabled = IsWindowEnabled(hwnd) != 0;

    // Drawn off screen, then copied: the text is cut at the margins.
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
    HGDIOBJ old_bitmap = SelectObject(mem, bitmap);
    HGDIOBJ old_font = SelectObject(mem, FontOr(e.font));
    // Disabled or read-only boxes ask the parent for static colours and the others for edit
    // colours; the brush returned fills the whole background.
    UINT colour_message = enabled && !(style & ES_READONLY) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    HBRUSH back = ParentBrush(hwnd, mem, colour_message);
    FillRect(mem, &client, back);
    if (!enabled) SetTextColor(mem, GetSysColor(COLOR_GRAYTEXT));
    // ink is read before the selection changes the text colour, so a caret outside the selection
    // keeps the normal text colour.
    COLORREF ink = GetTextColor(mem);

    std::u32string shown = ShownText(hwnd, e);
    std::string all = text::encode_utf8(shown);
    int origin = TextOrigin(hwnd, e), top = TextTop(hwnd, e);
    SetBkMode(mem, TRANSPARENT);
    // The whole text is drawn first. The selection is then filled over it, and its characters are
    // drawn again in the highlight colour from the band's left edge.
    TextOutA(mem, origin, top, all.data(), int(all.size()));

    // While unfocused, the selection is hidden unless ES_NOHIDESEL is set.
    bool show_selection = e.model.has_selection() && (e.focused || (style & ES_NOHIDESEL));
    if (show_selection) {
        std::size_t s = e.model.start(), t = e.model.end();
        RECT band{origin + e.edges[s], top, origin + e.edges[t], top + e.line_height};
        FillSys(mem, band, COLOR_HIGHLIGHT);
        std::string part = text::encode_utf8(std::u32string_view(shown).substr(s, t - s));
        SetTextColor(mem, GetSysColor(COLOR_HIGHLIGHTTEXT));
        TextOutA(mem, band.left, top, part.data(), int(part.size()));
    }
    if (e.focused && e.caret_shown) {
        RECT caret = CaretRect(hwnd, e);
        // Only one pixel column of CaretRect is painted, at the caret's x.
        caret = {caret.left + 1, caret.top, caret.left + 2, caret.bottom};
        // Only a caret strictly inside the selection uses the highlight text colour; at either end
        // of the band it uses ink.
        bool in_selection = show_selection && e.model.caret() > e.model.start() && e.model.caret() < e.model.end();
        HBRUSH brush = CreateSolidBrush(in_selection ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ink);
        FillRect(mem, &caret, brush);
        DeleteObject(brush);
    }
    // The margins are refilled after the text, so any text scrolled or overflowing into them is
    // covered.
    RECT left{0, 0, std::min<LONG>(kEditMargin, client.right), client.bottom};
    RECT right{std::max<LONG>(client.right - kEditMargin, 0), 0, client.right, client.bottom};
    FillRect(mem, &left, back);
    FillRect(mem, &right, back);

    BitBlt(dc, 0, 0, client.right, client.bottom, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old_font);
    SelectObject(mem, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(mem);
    EndPaint(hwnd, &ps);
}

} // namespace win32::controls
