// The "scrollbar" class, horizontal (SBS_HORZ) or vertical (SBS_VERT). It only reports:
// arrows, clicks in the shaft, thumb drags and keys become WM_HSCROLL / WM_VSCROLL to
// the parent (lParam the bar), which moves the bar itself with SetScrollPos. Held arrows
// and shaft clicks repeat; SB_ENDSCROLL closes every action.
#include "win32/controls/control.h"
#include "win32/controls/scroll_geometry.h"

#include <algorithm>
#include <cstdint>

namespace win32::controls {

namespace {

// One timer id serves both the first delay and the repeats of a held arrow or shaft click.
// repeat() re-arms it on every tick, and stop_holding() and repeat() kill it.
constexpr UINT_PTR kRepeatTimer = 1;
// A hold reports once at the press, once after 400 ms, and then every 50 ms. A one-second hold
// therefore reports about fourteen times: at 0 and 400 ms, then twelve more up to 1000 ms.
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 50;

// Per-window state, attached at WM_NCCREATE and detached at WM_NCDESTROY. It keeps the range and
// position the parent sets, and the progress of at most one mouse action at a time.
struct ScrollBar {
    ScrollRange range;
    // Every setter passes this through range.clamp, so it stays inside the current range.
    int pos = 0;
    UINT disabled_arrows = ESB_ENABLE_BOTH;
    bool focused = false;
    ScrollPart held = ScrollPart::None; // the part the left button holds
    bool held_inside = false;           // the pointer is over it: shown pressed, repeating
    int pointer = 0;                    // the pointer along the bar
    int grab = 0;                       // thumb drag: pointer offset inside the thumb
    // While the thumb is held, layout_of draws the thumb here instead of at pos. pos itself
    // changes only when the parent sets it.
    int track = 0;                      // thumb drag: the position shown
};

bool vertical(HWND hwnd) { return (StyleOf(hwnd) & SBS_VERT) != 0; }

// Maps client coordinates onto "along" and "across" the bar, so the geometry code deals with one
// dimension only.
struct Axis {
    bool vertical;
    int length, thickness;
    int along(LPARAM lparam) const { return vertical ? GET_Y_LPARAM(lparam) : GET_X_LPARAM(lparam); }
    int across(LPARAM lparam) const { return vertical ? GET_X_LPARAM(lparam) : GET_Y_LPARAM(lparam); }
    // Turns an interval along the bar into a client rectangle that covers the full thickness.
    RECT span(int begin, int end) const
    {
        return vertical ? RECT{0, begin, thickness, end} : RECT{begin, 0, end, thickness};
    }
};

Axis axis_of(HWND hwnd)
{
    RECT r = ClientRectOf(hwnd);
    bool v = vertical(hwnd);
    // A vertical bar's length is the client height and its thickness the width. For example, a
    // 17×200 vertical client gives length 200 and thickness 17.
    return {v, v ? r.bottom : r.right, v ? r.right : r.bottom};
}

ScrollLayout layout_of(HWND hwnd, const ScrollBar& s)
{
    Axis a = axis_of(hwnd);
    // During a thumb drag the layout follows the tracked position, so the thumb moves with the
    // pointer while pos waits for the parent.
    int pos = s.held == ScrollPart::Thumb ? s.track : s.pos;
    return LayoutScroll(a.length, a.thickness, s.range, pos);
}

// Only the two arrows can be disabled. Shaft and thumb parts return false, so button_down lets
// them through.
bool arrow_disabled(const ScrollBar& s, ScrollPart part)
{
    if (part == ScrollPart::LineBack) return s.disabled_arrows & ESB_DISABLE_LTUP;
    if (part == ScrollPart::LineForward) return s.disabled_arrows & ESB_DISABLE_RTDN;
    return false;
}

// Thumb and None map to -1. Callers never report it: thumb drags send SB_THUMBTRACK and
// SB_THUMBPOSITION instead.
int code_of(ScrollPart part)
{
    switch (part) {
    case ScrollPart::LineBack: return SB_LINELEFT;
    case ScrollPart::LineForward: return SB_LINERIGHT;
    case ScrollPart::PageBack: return SB_PAGELEFT;
    case ScrollPart::PageForward: return SB_PAGERIGHT;
    default: return -1;
    }
}

// Tells the parent. It may destroy the bar: callers look the state up again.
void report(HWND hwnd, int code, int pos = 0)
{
    // A bar without a parent has no one to tell and drops the notification.
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    // MAKEWPARAM keeps only the low 16 bits of pos. The full tracked position stays readable
    // through SBM_GETSCROLLINFO with SIF_TRACKPOS.
    SendMessageA(parent, vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos),
                 reinterpret_cast<LPARAM>(hwnd));
}

// ---- Painting ------------------------------------------------------------------------

enum class Direction { Back, Forward };

// Fills a triangle one line at a time. Line i is 2i+1 pixels wide, centred on cx or cy, so the run
// grows from the tip to the base.
void arrow_glyph(HDC dc, const RECT& r, bool vertical, Direction dir, COLORREF ink)
{
    int w = r.right - r.left, h = r.bottom - r.top;
    // For a 17×17 box this gives (17 - 4) / 3 = 4 lines, the widest 7 pixels. Boxes too small for
    // the formula still get 2.
    int k = std::max(2, (std::min(w, h) - 4) / 3); // rows of the triangle, tip to base
    HBRUSH brush = CreateSolidBrush(ink);
    int cx = r.left + (w - 1) / 2, cy = r.top + (h - 1) / 2;
    for (int i = 0; i < k; ++i) {
        // Back puts the tip on the first line (up or left). Forward reverses the order, so the tip
        // comes last.
        int step = dir == Direction::Back ? i : k - 1 - i;
        RECT line;
        if (vertical) {
            int y = r.top + (h - k) / 2 + step;
            line = {cx - i, y, cx + i + 1, y + 1};
        } else {
            int x = r.left + (w - k) / 2 + step;
            line = {x, cy - i, x + 1, cy + i + 1};
        }
        FillRect(dc, &line, brush);
    }
    DeleteObject(brush);
}

void paint_arrow(HDC dc, RECT r, bool vertical, Direction dir, bool pressed, bool enabled)
{
    // An empty rectangle, as when the bar is too short for its arrows, draws nothing.
    if (r.right <= r.left || r.bottom <= r.top) return;
    if (pressed) {
        Frame(dc, r, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
        RECT face{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        FillSys(dc, face, COLOR_BTNFACE);
        // Moves the glyph one pixel right and down, so a pressed arrow looks pushed in.
        r = {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    } else {
        RaisedBevel(dc, r);
    }
    if (enabled) {
        arrow_glyph(dc, r, vertical, dir, GetSysColor(COLOR_BTNTEXT));
    } else {
        arrow_glyph(dc, {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1}, vertical, dir,
                    GetSysColor(COLOR_BTNHIGHLIGHT));
        arrow_glyph(dc, r, vertical, dir, GetSysColor(COLOR_BTNSHADOW));
    }
}

void paint_shaft(HWND hwnd, HDC dc, const RECT& r, bool pressed)
{
    if (r.right <= r.left || r.bottom <= r.top) return;
    // A held shaft part is shown as a dark chequer whatever the parent's colour.
    if (pressed) {
        Chequer(dc, r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNSHADOW));
        return;
    }
    HBRUSH brush = ParentBrush(hwnd, dc, WM_CTLCOLORSCROLLBAR);
    // If the parent answered with the system scroll bar brush, the shaft is drawn as a
    // face/highlight chequer. Any other brush fills the shaft flat.
    if (brush == GetSysColorBrush(COLOR_SCROLLBAR))
        Chequer(dc, r, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT));
    else
        FillRect(dc, &r, brush);
}

void paint(HWND hwnd, const ScrollBar& s)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    Axis a = axis_of(hwnd);
    ScrollLayout l = layout_of(hwnd, s);
    bool enabled = IsWindowEnabled(hwnd) != 0;
    // A part looks pressed only while it is held and the pointer is still over it.
    auto pressed = [&](ScrollPart p) { return s.held == p && s.held_inside; };

    // An arrow looks disabled when the window is disabled, when the layout has no thumb, or when
    // SBM_ENABLE_ARROWS turned it off.
    paint_arrow(dc, a.span(0, l.shaft_begin), a.vertical, Direction::Back, pressed(ScrollPart::LineBack),
                enabled && l.has_thumb() && !arrow_disabled(s, ScrollPart::LineBack));
    paint_arrow(dc, a.span(l.shaft_end, a.length), a.vertical, Direction::Forward, pressed(ScrollPart::LineForward),
                enabled && l.has_thumb() && !arrow_disabled(s, ScrollPart::LineForward));
    // Without a thumb, or when disabled, the shaft is one piece and never pressed.
    if (!enabled || !l.has_thumb()) {
        paint_shaft(hwnd, dc, a.span(l.shaft_begin, l.shaft_end), false);
    } else {
        paint_shaft(hwnd, dc, a.span(l.shaft_begin, l.thumb_begin), pressed(ScrollPart::PageBack));
        paint_shaft(hwnd, dc, a.span(l.thumb_end, l.shaft_end), pressed(ScrollPart::PageForward));
        RECT thumb = a.span(l.thumb_begin, l.thumb_end);
        RaisedBevel(dc, thumb);
        // The focus frame sits 3 pixels inside the thumb's bevel.
        if (s.focused) FocusFrame(dc, {thumb.left + 3, thumb.top + 3, thumb.right - 3, thumb.bottom - 3});
    }
    EndPaint(hwnd, &ps);
}

// ---- Mouse ---------------------------------------------------------------------------

void stop_holding(HWND hwnd, ScrollBar* s)
{
    // Ends the mouse action's state and look only. Releasing capture and reporting are left to the
    // callers.
    KillTimer(hwnd, kRepeatTimer);
    s->held = ScrollPart::None;
    s->held_inside = false;
    Redraw(hwnd);
}

void button_down(HWND hwnd, ScrollBar* s, LPARAM lparam)
{
    // Focusing can run other windows' code, so the state is looked up again. The press is dropped
    // if the bar is gone.
    if ((StyleOf(hwnd) & WS_TABSTOP) && GetFocus() != hwnd) {
        SetFocus(hwnd);
        if (!(s = StateOf<ScrollBar>(hwnd))) return;
    }
    Axis a = axis_of(hwnd);
    ScrollLayout l = layout_of(hwnd, *s);
    // A bar without a thumb takes no clicks, matching its all-disabled look.
    if (!l.has_thumb()) return;
    ScrollPart part = PartAt(l, a.length, a.along(lparam));
    if (part == ScrollPart::None || arrow_disabled(*s, part)) return;
    // Capture keeps move and release messages coming after the pointer leaves the bar.
    SetCapture(hwnd);
    s->held = part;
    s->held_inside = true;
    s->pointer = a.along(lparam);
    Redraw(hwnd);
    if (part == ScrollPart::Thumb) {
        // Keeps the pointer's offset inside the thumb. A press 5 pixels past thumb_begin keeps the
        // thumb's start 5 pixels behind the pointer for the whole drag.
        s->grab = s->pointer - l.thumb_begin;
        s->track = s->pos;
        return;
    }
    // Arrow and shaft clicks step once at once, then wait for the first timer tick. The report
    // comes last because the parent may destroy the bar.
    SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
    report(hwnd, code_of(part));
}

// Whether the held arrow or shaft part is still under the pointer; a page click stops
// once the thumb has reached the pointer.
bool still_over(HWND hwnd, const ScrollBar& s, LPARAM lparam)
{
    Axis a = axis_of(hwnd);
    int across = a.across(lparam);
    // Leaving the bar across its thickness counts as leaving the part, wherever the pointer is
    // along it.
    if (across < 0 || across >= a.thickness) return false;
    return PartAt(layout_of(hwnd, s), a.length, a.along(lparam)) == s.held;
}

void pointer_moved(HWND hwnd, ScrollBar* s, LPARAM lparam)
{
    // Moves while nothing is held, such as hovering, are ignored.
    if (s->held == ScrollPart::None) return;
    Axis a = axis_of(hwnd);
    s->pointer = a.along(lparam);
    if (s->held == ScrollPart::Thumb) {
        int track = PositionForThumb(layout_of(hwnd, *s), s->range, s->pointer - s->grab);
        // Only a changed position redraws and reports SB_THUMBTRACK, so moves within one position
        // step send nothing.
        if (track == s->track) return;
        s->track = track;
        Redraw(hwnd);
        report(hwnd, SB_THUMBTRACK, track);
        return;
    }
    // For arrows and shaft only the pressed look changes here. The timer keeps running, and
    // repeat() checks held_inside.
    bool inside = still_over(hwnd, *s, lparam);
    if (inside != s->held_inside) {
        s->held_inside = inside;
        Redraw(hwnd);
    }
}

void repeat(HWND hwnd, ScrollBar* s)
{
    // A tick left over after the hold ended, or during a thumb drag, only stops the timer.
    if (s->held == ScrollPart::None || s->held == ScrollPart::Thumb) {
        KillTimer(hwnd, kRepeatTimer);
        return;
    }
    // Re-arming the same timer turns the first 400 ms delay into the 50 ms rate.
    SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
    Axis a = axis_of(hwnd);
    // Builds an lParam at the last pointer place, mid-thickness, so the test looks only along the
    // bar. The thumb may have moved under a still pointer.
    LPARAM at = a.vertical ? MAKELPARAM(a.thickness / 2, s->pointer) : MAKELPARAM(s->pointer, a.thickness / 2);
    // A tick can only turn held_inside off; only pointer_moved turns it back on.
    s->held_inside = s->held_inside && still_over(hwnd, *s, at);
    if (s->held_inside) report(hwnd, code_of(s->held));
}

void button_up(HWND hwnd, ScrollBar* s)
{
    if (s->held == ScrollPart::None) return;
    ScrollPart part = s->held;
    // The held part is copied before stop_holding clears it. SIF_TRACKPOS reads then return pos.
    int track = s->track;
    stop_holding(hwnd, s);
    // ReleaseCapture sends WM_CAPTURECHANGED. Since held is already None, that handler does
    // nothing.
    if (GetCapture() == hwnd) ReleaseCapture();
    if (part == ScrollPart::Thumb) {
        report(hwnd, SB_THUMBPOSITION, track);
        // The parent may destroy the bar on SB_THUMBPOSITION, so SB_ENDSCROLL needs a live window.
        if (!IsWindow(hwnd)) return;
    }
    report(hwnd, SB_ENDSCROLL);
}

// Each handled key sends its code and then SB_ENDSCROLL, the second only if the bar survived the
// first. Up and left share a code, as do down and right. Home and End give SB_LEFT and SB_RIGHT.
// Other keys return false and go to DefWindowProcA.
bool key(HWND hwnd, WPARAM vk)
{
    int code;
    switch (vk) {
    case VK_LEFT:
    case VK_UP: code = SB_LINELEFT; break;
    case VK_RIGHT:
    case VK_DOWN: code = SB_LINERIGHT; break;
    case VK_PRIOR: code = SB_PAGELEFT; break;
    case VK_NEXT: code = SB_PAGERIGHT; break;
    case VK_HOME: code = SB_LEFT; break;
    case VK_END: code = SB_RIGHT; break;
    default: return false;
    }
    report(hwnd, code);
    if (IsWindow(hwnd)) report(hwnd, SB_ENDSCROLL);
    return true;
}

// ---- Range and position --------------------------------------------------------------

// Sets what `info` names; the position is kept inside the new range. Returns the position.
int set_info(HWND hwnd, ScrollBar* s, const SCROLLINFO& info, bool redraw)
{
    if (info.fMask & SIF_RANGE) {
        s->range.min = info.nMin;
        s->range.max = info.nMax;
    }
    if (info.fMask & SIF_PAGE) {
        // Computed in 64 bits because max - min + 1 overflows int for the widest range,
        // INT_MIN..INT_MAX, which spans 2^32.
        std::int64_t span = std::int64_t(s->range.max) - s->range.min + 1;
        // The page is held to 0..span. An inverted range forces 0, and range 0..9 with nPage 50
        // keeps 10.
        s->range.page = unsigned(std::clamp<std::int64_t>(info.nPage, 0, std::max<std::int64_t>(span, 0)));
    }
    if (info.fMask & SIF_POS) s->pos = info.nPos;
    // The position is clamped even when only the range or page changed, so shrinking the range
    // pulls it in.
    s->pos = s->range.clamp(s->pos);
    if (redraw) Redraw(hwnd);
    return s->pos;
}

// Only fields named in fMask are written; the rest of info is left as the caller had it.
void get_info(const ScrollBar& s, SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = s.range.min;
        info.nMax = s.range.max;
    }
    if (info.fMask & SIF_PAGE) info.nPage = s.range.page;
    if (info.fMask & SIF_POS) info.nPos = s.pos;
    if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s.held == ScrollPart::Thumb ? s.track : s.pos;
}

} // namespace

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_NCCREATE) {
        // State exists from WM_NCCREATE on. Messages without it, before creation or after
        // WM_NCDESTROY, go straight to DefWindowProcA.
        AttachState<ScrollBar>(hwnd);
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
    ScrollBar* s = StateOf<ScrollBar>(hwnd);
    if (!s) return DefWindowProcA(hwnd, msg, wparam, lparam);

    switch (msg) {
    case WM_NCDESTROY: DetachState<ScrollBar>(hwnd); return DefWindowProcA(hwnd, msg, wparam, lparam);
    // paint draws every part over the whole client, so no background is erased.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(hwnd, *s); return 0;
    // The layout depends on the client size, so any resize repaints the whole bar.
    case WM_SIZE: Redraw(hwnd); return 0;
    case WM_ENABLE:
        // Disabling during a hold ends the action silently: no SB_ENDSCROLL is sent.
        if (!wparam && s->held != ScrollPart::None) {
            stop_holding(hwnd, s);
            if (GetCapture() == hwnd) ReleaseCapture();
        }
        Redraw(hwnd);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        s->focused = msg == WM_SETFOCUS;
        Redraw(hwnd);
        return 0;
    // Asks dialogs to pass the arrow keys to the bar.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    // A double click counts as another press, so quick clicks on an arrow each step.
    case WM_LBUTTONDBLCLK: button_down(hwnd, s, lparam); return 0;
    case WM_MOUSEMOVE: pointer_moved(hwnd, s, lparam); return 0;
    case WM_LBUTTONUP: button_up(hwnd, s); return 0;
    case WM_TIMER:
        if (wparam == kRepeatTimer) repeat(hwnd, s);
        return 0;
    case WM_CAPTURECHANGED:
        // Capture taken by another window cancels the action without reporting.
        if (s->held != ScrollPart::None) stop_holding(hwnd, s);
        return 0;
    case WM_KEYDOWN:
        if (key(hwnd, wparam)) return 0;
        return DefWindowProcA(hwnd, msg, wparam, lparam);

    case SBM_GETPOS: return s->pos;
    case SBM_SETPOS: {
        int old = s->pos;
        s->pos = s->range.clamp(int(wparam));
        // lParam is the redraw flag. The previous position is returned either way.
        if (lparam && s->pos != old) Redraw(hwnd);
        return old;
    }
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        int old = s->pos;
        // Goes through set_info, so the page and position are re-clamped to the new range. The old
        // position is still returned.
        SCROLLINFO info{sizeof info, SIF_RANGE, int(wparam), int(lparam), 0, 0, 0};
        set_info(hwnd, s, info, msg == SBM_SETRANGEREDRAW);
        return old;
    }
    case SBM_GETRANGE:
        // Either pointer may be null and is then skipped.
        if (wparam) *reinterpret_cast<int*>(wparam) = s->range.min;
        if (lparam) *reinterpret_cast<int*>(lparam) = s->range.max;
        return 0;
    case SBM_SETSCROLLINFO: {
        auto* info = reinterpret_cast<const SCROLLINFO*>(lparam);
        if (!info) return s->pos;
        return set_info(hwnd, s, *info, wparam != 0);
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<SCROLLINFO*>(lparam);
        if (!info) return FALSE;
        get_info(*s, *info);
        return TRUE;
    }
    case SBM_ENABLE_ARROWS:
        // Only the two ESB_DISABLE bits are kept.
        s->disabled_arrows = UINT(wparam) & ESB_DISABLE_BOTH;
        Redraw(hwnd);
        return TRUE;
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

} // namespace win32::controls
