// The list view's messages: columns and rows in report mode, one selected row (by click,
// arrows, Home, End and the page keys), colours and font. A changed cell repaints only
// its row. When the rows do not fit, a vertical scroll bar appears at the right.
// No notifications are sent to the parent.
#include "win32/controls/listview.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace win32::controls {

namespace {

// Child id of the scroll bar, passed through the menu argument of CreateWindowExA.
constexpr int kScrollId = 1;

void redraw_row(HWND hwnd, ListView& v, int i)
{
    // Rows scrolled out of view get an empty rect and are not invalidated. FALSE skips erasing,
    // which PaintList does not need.
    RECT row = RowRect(hwnd, v, i);
    if (row.bottom > row.top) InvalidateRect(hwnd, &row, FALSE);
}

// Shows or hides the scroll bar as the rows need it, and keeps `top` in range.
void update_scroll(HWND hwnd, ListView& v)
{
    MeasureList(hwnd, v);
    RECT client = ClientRectOf(hwnd);
    // Rows fit in the client height below the header, and fit is at least 1. With bottom 100,
    // header 21 and 17-pixel rows, room is 79 and fit is 4. Ten rows need 170 pixels, so the bar
    // is needed and top is clamped to 0..6.
    int room = std::max(0, int(client.bottom) - v.header_height);
    int fit = std::max(1, room / std::max(1, v.row_height));
    int count = int(v.rows.size());
    bool needed = count * v.row_height > room;
    // The bar is created on first need; after that it is only shown or hidden.
    if (needed && !v.scroll) {
        v.scroll = CreateWindowExA(0, WC_SCROLLBARA, "", WS_CHILD | SBS_VERT, 0, 0, 0, 0, hwnd,
                                   reinterpret_cast<HMENU>(INT_PTR(kScrollId)), nullptr, nullptr);
    }
    // When every row fits, top goes back to 0.
    v.top = needed ? std::clamp(v.top, 0, std::max(0, count - fit)) : 0;
    if (!v.scroll) return;
    if (needed) {
        int w = GetSystemMetrics(SM_CXVSCROLL);
        SetWindowPos(v.scroll, nullptr, client.right - w, v.header_height, w, room, SWP_NOZORDER | SWP_NOACTIVATE);
        // Range 0..count-1 with page fit gives the bar the same highest position, count - fit,
        // that top was clamped to.
        SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, count - 1, UINT(fit), v.top, 0};
        SetScrollInfo(v.scroll, SB_CTL, &si, TRUE);
    }
    // Showing or hiding the bar changes the rows' width in RowsArea, so the whole control is
    // repainted.
    if (bool(IsWindowVisible(v.scroll)) != needed) {
        ShowWindow(v.scroll, needed ? SW_SHOWNA : SW_HIDE);
        Redraw(hwnd);
    }
}

void scroll_to(HWND hwnd, ListView& v, int top)
{
    int old = v.top;
    // top is set unchecked and then clamped by update_scroll, so callers may pass any value. The
    // repaint happens only if the clamped top differs from the old one.
    v.top = top;
    update_scroll(hwnd, v);
    if (v.top != old) Redraw(hwnd);
}

void ensure_visible(HWND hwnd, ListView& v, int i)
{
    // Scrolls as little as possible: a row above the view becomes the first one shown, and a row
    // below becomes the last. With top 0, fit 4 and i 6, top becomes 3.
    int fit = VisibleRows(hwnd, v);
    if (i < v.top)
        scroll_to(hwnd, v, i);
    else if (i >= v.top + fit)
        scroll_to(hwnd, v, i - fit + 1);
}

int find(const ListView& v, UINT state)
{
    // The first row carrying any of the given bits, or -1.
    for (std::size_t i = 0; i < v.rows.size(); ++i)
        if (v.rows[i].state & state) return int(i);
    return -1;
}

// Sets `state` bits under `mask` on row i (all rows for -1). Single selection: selecting
// one row clears the others, and the focus mark is on one row only.
void set_state(HWND hwnd, ListView& v, int i, UINT state, UINT mask)
{
    // Bits other than selected and focused are dropped, so no other state bit can be set.
    mask &= LVIS_SELECTED | LVIS_FOCUSED;
    auto apply = [&](int k) {
        ListRow& r = v.rows[std::size_t(k)];
        UINT next = (r.state & ~mask) | (state & mask);
        if (next != r.state) {
            r.state = next;
            redraw_row(hwnd, v, k);
        }
    };
    if (i < 0) {
        // With -1, each row takes the bits directly, with no exclusivity.
        for (int k = 0; k < int(v.rows.size()); ++k) apply(k);
        return;
    }
    // Only bits being set are exclusive: focus always, selection only under LVS_SINGLESEL. Setting
    // both on row 3 of a single-selection list clears them from whichever rows had them and
    // repaints each. Clearing bits touches row i alone.
    UINT exclusive = (state & mask) & (LVIS_FOCUSED | ((StyleOf(hwnd) & LVS_SINGLESEL) ? LVIS_SELECTED : 0));
    if (exclusive)
        for (int k = 0; k < int(v.rows.size()); ++k)
            if (k != i && (v.rows[std::size_t(k)].state & exclusive)) {
                v.rows[std::size_t(k)].state &= ~exclusive;
                redraw_row(hwnd, v, k);
            }
    apply(i);
}

void choose(HWND hwnd, ListView& v, int i)
{
    // Does nothing on an empty list. Targets past either end are clamped, so a key at the first or
    // last row selects that row again.
    if (v.rows.empty()) return;
    i = std::clamp(i, 0, int(v.rows.size()) - 1);
    set_state(hwnd, v, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ensure_visible(hwnd, v, i);
}

bool key(HWND hwnd, ListView& v, WPARAM vk)
{
    // With no focused row, current is -1, so both Down and Up reach row 0.
    int current = find(v, LVIS_FOCUSED);
    int page = VisibleRows(hwnd, v);
    switch (vk) {
    case VK_UP: choose(hwnd, v, current < 0 ? 0 : current - 1); return true;
    case VK_DOWN: choose(hwnd, v, current + 1); return true;
    // Page keys move one less than the visible rows, so the last visible row becomes the first.
    // With page 4, PageDown from row 2 selects row 5.
    case VK_PRIOR: choose(hwnd, v, current - page + 1); return true;
    case VK_NEXT: choose(hwnd, v, current + page - 1); return true;
    case VK_HOME: choose(hwnd, v, 0); return true;
    case VK_END: choose(hwnd, v, int(v.rows.size()) - 1); return true;
    default: return false;
    }
}

void vertical_scroll(HWND hwnd, ListView& v, int code, int thumb)
{
    int page = VisibleRows(hwnd, v);
    switch (code) {
    case SB_LINEUP: scroll_to(hwnd, v, v.top - 1); break;
    case SB_LINEDOWN: scroll_to(hwnd, v, v.top + 1); break;
    case SB_PAGEUP: scroll_to(hwnd, v, v.top - page); break;
    case SB_PAGEDOWN: scroll_to(hwnd, v, v.top + page); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scroll_to(hwnd, v, thumb); break;
    case SB_TOP: scroll_to(hwnd, v, 0); break;
    // The row count is past any valid top; the clamp in scroll_to turns it into the last full
    // page.
    case SB_BOTTOM: scroll_to(hwnd, v, int(v.rows.size())); break;
    default: break;
    }
}

std::string item_text(const LVITEMA& item)
{
    // A text callback (pszText -1) is not supported: it reads as empty.
    if (!item.pszText || item.pszText == reinterpret_cast<LPSTR>(-1)) return {};
    return item.pszText;
}

LRESULT insert_column(HWND hwnd, ListView& v, WPARAM index, const LVCOLUMNA* col)
{
    if (!col) return -1;
    ListColumn c;
    // An index past the end appends, and the return value is where the column actually went.
    std::size_t at = std::min(std::size_t(index), v.columns.size());
    if (col->mask & LVCF_FMT) c.format = col->fmt;
    if (col->mask & LVCF_WIDTH) c.width = std::max(0, col->cx);
    if ((col->mask & LVCF_TEXT) && col->pszText) c.text = col->pszText;
    // Without LVCF_SUBITEM, the column shows the sub-item equal to its insertion index.
    c.subitem = (col->mask & LVCF_SUBITEM) ? col->iSubItem : int(at);
    v.columns.insert(v.columns.begin() + std::ptrdiff_t(at), std::move(c));
    Redraw(hwnd);
    return LRESULT(at);
}

LRESULT insert_item(HWND hwnd, ListView& v, const LVITEMA* item)
{
    // Only whole items (sub-item 0) can be inserted; the text, if given, becomes sub-item 0.
    if (!item || item->iSubItem != 0) return -1;
    ListRow r;
    if (item->mask & LVIF_TEXT) r.texts.push_back(item_text(*item));
    if (item->mask & LVIF_PARAM) r.param = item->lParam;
    UINT state = (item->mask & LVIF_STATE) ? item->state & item->stateMask : 0;
    // A negative or too large iItem appends. Rows after the insertion point move down by one,
    // while top stays the same.
    std::size_t at = item->iItem < 0 ? v.rows.size() : std::min(std::size_t(item->iItem), v.rows.size());
    v.rows.insert(v.rows.begin() + std::ptrdiff_t(at), std::move(r));
    // State goes through set_state after insertion, so exclusive bits are cleared from the other
    // rows.
    if (state) set_state(hwnd, v, int(at), state, state);
    update_scroll(hwnd, v);
    Redraw(hwnd);
    return LRESULT(at);
}

LRESULT set_item_text(HWND hwnd, ListView& v, WPARAM row, const LVITEMA* item)
{
    // row arrives unsigned, so a negative row fails the size check. The text list grows with empty
    // strings up to the sub-item, and the row repaints only when its text changed.
    if (!item || row >= v.rows.size() || item->iSubItem < 0) return FALSE;
    ListRow& r = v.rows[row];
    std::size_t sub = std::size_t(item->iSubItem);
    if (r.texts.size() <= sub) r.texts.resize(sub + 1);
    std::string text = item_text(*item);
    if (r.texts[sub] != text) {
        r.texts[sub] = std::move(text);
        redraw_row(hwnd, v, int(row));
    }
    return TRUE;
}

LRESULT get_item_text(const ListView& v, WPARAM row, LVITEMA* item)
{
    // Nothing is written without a buffer of at least one byte. Otherwise the buffer is always
    // terminated, and left empty for a bad row.
    if (!item || !item->pszText || item->cchTextMax <= 0) return 0;
    item->pszText[0] = 0;
    if (row >= v.rows.size()) return 0;
    const std::string& text = v.rows[row].text(item->iSubItem);
    // Copies at most cchTextMax - 1 bytes; when the text is cut, it backs off over UTF-8
    // continuation bytes so no character is split. A two-byte character with cchTextMax 2 gives n
    // = 1, then n = 0 and an empty result. The byte count copied is returned.
    std::size_t n = std::min(text.size(), std::size_t(item->cchTextMax) - 1);
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(item->pszText, text.data(), n);
    item->pszText[n] = 0;
    return LRESULT(n);
}

LRESULT next_item(const ListView& v, WPARAM start, LPARAM flags)
{
    UINT want = UINT(flags) & (LVNI_SELECTED | LVNI_FOCUSED);
    // start is read as a signed 32-bit index, so -1 searches from row 0. With no flags, every
    // later row matches and the next row is returned.
    int from = int(static_cast<std::int32_t>(start)) + 1;
    for (int i = std::max(0, from); i < int(v.rows.size()); ++i) {
        UINT s = v.rows[std::size_t(i)].state;
        UINT have = ((s & LVIS_SELECTED) ? LVNI_SELECTED : 0) | ((s & LVIS_FOCUSED) ? LVNI_FOCUSED : 0);
        if ((have & want) == want) return i;
    }
    return -1;
}

} // namespace

LRESULT CALLBACK ListViewProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_NCCREATE) {
        // The state lives from WM_NCCREATE until WM_NCDESTROY; messages outside that span get
        // default handling.
        AttachState<ListView>(hwnd);
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
    ListView* v = StateOf<ListView>(hwnd);
    if (!v) return DefWindowProcA(hwnd, msg, wparam, lparam);

    switch (msg) {
    case WM_NCDESTROY: DetachState<ListView>(hwnd); return DefWindowProcA(hwnd, msg, wparam, lparam);
    // PaintList covers header, rows and the space below them, so no separate erase is needed.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintList(hwnd, *v); return 0;
    case WM_SIZE:
        update_scroll(hwnd, *v);
        Redraw(hwnd);
        return 0;
    case WM_SETFONT:
        // Clearing measured makes MeasureList recompute the heights for the new font, and the
        // scroll bar follows them.
        v->font = reinterpret_cast<HFONT>(wparam);
        v->measured = false;
        update_scroll(hwnd, *v);
        if (LOWORD(lparam)) Redraw(hwnd);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(v->font);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        v->focused = msg == WM_SETFOCUS;
        Redraw(hwnd);
        return 0;
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // SetFocus sends focus messages before it returns, so the state is fetched again and the
        // click is dropped if the state has been detached.
        if (GetFocus() != hwnd) {
            SetFocus(hwnd);
            if (!(v = StateOf<ListView>(hwnd))) return 0;
        }
        int i = RowAt(hwnd, *v, GET_Y_LPARAM(lparam));
        if (i >= 0)
            choose(hwnd, *v, i);
        else if (GET_Y_LPARAM(lparam) >= v->header_height)
            set_state(hwnd, *v, -1, 0, LVIS_SELECTED);
        return 0;
    }
    case WM_KEYDOWN:
        if (key(hwnd, *v, wparam)) return 0;
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_VSCROLL: vertical_scroll(hwnd, *v, LOWORD(wparam), short(HIWORD(wparam))); return 0;

    case LVM_GETITEMCOUNT: return LRESULT(v->rows.size());
    case LVM_GETCOLUMNCOUNT: return LRESULT(v->columns.size());
    case LVM_DELETEALLITEMS:
        v->rows.clear();
        update_scroll(hwnd, *v);
        Redraw(hwnd);
        return TRUE;
    case LVM_DELETEITEM:
        if (wparam >= v->rows.size()) return FALSE;
        v->rows.erase(v->rows.begin() + std::ptrdiff_t(wparam));
        update_scroll(hwnd, *v);
        Redraw(hwnd);
        return TRUE;
    case LVM_INSERTCOLUMNA: return insert_column(hwnd, *v, wparam, reinterpret_cast<const LVCOLUMNA*>(lparam));
    case LVM_GETCOLUMNWIDTH: return wparam < v->columns.size() ? v->columns[wparam].width : 0;
    case LVM_INSERTITEMA: return insert_item(hwnd, *v, reinterpret_cast<const LVITEMA*>(lparam));
    case LVM_SETITEMTEXTA: return set_item_text(hwnd, *v, wparam, reinterpret_cast<const LVITEMA*>(lparam));
    case LVM_GETITEMTEXTA: return get_item_text(*v, wparam, reinterpret_cast<LVITEMA*>(lparam));
    case LVM_SETITEMSTATE: {
        auto* item = reinterpret_cast<const LVITEMA*>(lparam);
        // wparam is read as signed, and any negative row reaches set_state as -1, meaning every
        // row.
        int row = int(static_cast<std::int32_t>(wparam));
        if (!item || row >= int(v->rows.size())) return FALSE;
        set_state(hwnd, *v, row < 0 ? -1 : row, item->state, item->stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE: return wparam < v->rows.size() ? LRESULT(v->rows[wparam].state & UINT(lparam)) : 0;
    case LVM_GETNEXTITEM: return next_item(*v, wparam, lparam);
    case LVM_ENSUREVISIBLE:
        if (wparam >= v->rows.size()) return FALSE;
        ensure_visible(hwnd, *v, int(wparam));
        return TRUE;
    case LVM_SETBKCOLOR:
        v->back = COLORREF(lparam);
        Redraw(hwnd);
        return TRUE;
    case LVM_GETBKCOLOR: return LRESULT(v->back);
    case LVM_SETTEXTBKCOLOR:
        v->text_back = COLORREF(lparam);
        Redraw(hwnd);
        return TRUE;
    case LVM_GETTEXTBKCOLOR: return LRESULT(v->text_back);
    case LVM_SETTEXTCOLOR:
        v->text_colour = COLORREF(lparam);
        Redraw(hwnd);
        return TRUE;
    case LVM_GETTEXTCOLOR: return LRESULT(v->text_colour);
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

} // namespace win32::controls
