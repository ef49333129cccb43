// The "edit" class, single line: typing (WM_CHAR code points; the text is UTF-8 outside,
// code points inside), the editing keys, selection by mouse and Shift, a blinking caret
// while focused, the desktop's clipboard, and the parent's notifications.
//
// EN_UPDATE then EN_CHANGE follow every change of the text: typed, pasted, EM_REPLACESEL,
// and every WM_SETTEXT even when the text stays the same (as on the platform). Keys that
// change nothing (Backspace at the start) notify nothing.
#include "win32/controls/clipboard.h"
#include "win32/controls/edit_view.h"

#include "text/utf8.h"

#include <cstdint>
#include <cstring>

namespace win32::controls {

namespace {

// One timer ID; calling SetTimer again with the same ID restarts its countdown rather than adding
// a second timer.
constexpr UINT_PTR kCaretTimer = 1;
constexpr UINT kCaretBlinkMs = 530;

// GetKeyState sets the high bit, making the SHORT negative, while the key is down.
bool shift_held() { return GetKeyState(VK_SHIFT) < 0; }
bool ctrl_held() { return GetKeyState(VK_CONTROL) < 0; }
bool read_only(HWND hwnd) { return (StyleOf(hwnd) & ES_READONLY) != 0; }

// After the caret moved or the text changed: in view, visible at once, blinking anew.
void caret_moved(HWND hwnd, Edit* e)
{
    // Restarting the timer here keeps the caret from blinking off just after a keystroke or click.
    KeepCaretVisible(hwnd, *e);
    if (e->focused) {
        e->caret_shown = true;
        SetTimer(hwnd, kCaretTimer, kCaretBlinkMs, nullptr);
    }
    Redraw(hwnd);
}

void text_changed(HWND hwnd, Edit* e)
{
    e->measured = false;
    caret_moved(hwnd, e);
    // The parent may destroy the control while it handles EN_UPDATE; IsWindow keeps EN_CHANGE from
    // going out for a window that no longer exists.
    NotifyParent(hwnd, EN_UPDATE);
    if (IsWindow(hwnd)) NotifyParent(hwnd, EN_CHANGE);
}

// Runs an edit of the text. Without ES_AUTOHSCROLL the text may not grow past the box's
// width; what the limit or the width refuses is reported as EN_MAXTEXT.
template <class Change>
void apply_change(HWND hwnd, Edit* e, Change change)
{
    // A copy of text and selection, restored when the new text is too wide; typing past the box's
    // width then undoes the insertion and reports EN_MAXTEXT instead of EN_CHANGE.
    EditText before = e->model;
    bool truncated = false;
    bool changed = change(e->model, truncated);
    if (changed && !(StyleOf(hwnd) & ES_AUTOHSCROLL)) {
        // FitsWidth measures the new text, so the cached measurement has to be dropped first.
        e->measured = false;
        if (!FitsWidth(hwnd, *e)) {
            e->model = before;
            e->measured = false;
            changed = false;
            truncated = true;
        }
    }
    if (changed) {
        e->modified = true;
        text_changed(hwnd, e);
    }
    // EN_MAXTEXT can follow a change (part of a paste fitted) or stand in for one (nothing
    // fitted); IsWindow covers a parent that destroyed the control during the change
    // notifications.
    if (truncated && IsWindow(hwnd)) NotifyParent(hwnd, EN_MAXTEXT);
}

void insert(HWND hwnd, Edit* e, std::u32string_view s)
{
    apply_change(hwnd, e, [&](EditText& m, bool& truncated) { return m.replace_selection(s, &truncated); });
}

std::string selected_utf8(const Edit& e)
{
    std::u32string_view all(e.model.text());
    // start and end are code point indices, so the selection is cut from the UTF-32 text before it
    // is encoded.
    return text::encode_utf8(all.substr(e.model.start(), e.model.end() - e.model.start()));
}

void copy(HWND hwnd, const Edit& e)
{
    // Password boxes never put their text on the clipboard.
    if (e.model.has_selection() && !(StyleOf(hwnd) & ES_PASSWORD)) SetClipboardText(selected_utf8(e));
}

void cut(HWND hwnd, Edit* e)
{
    if (read_only(hwnd) || !e->model.has_selection()) return;
    copy(hwnd, *e);
    // With a selection, erase_forward removes exactly the selection.
    apply_change(hwnd, e, [](EditText& m, bool&) { return m.erase_forward(); });
}

void paste(HWND hwnd, Edit* e)
{
    if (read_only(hwnd)) return;
    std::string text = ClipboardText();
    // An empty clipboard changes nothing; pasted text passes through the limit, the cut at the
    // first line break and the width check, just like typed text.
    if (!text.empty()) insert(hwnd, e, text::decode_utf8(text));
}

void clear(HWND hwnd, Edit* e)
{
    if (read_only(hwnd) || !e->model.has_selection()) return;
    apply_change(hwnd, e, [](EditText& m, bool&) { return m.erase_forward(); });
}

char32_t cased(DWORD style, char32_t c)
{
    if ((style & ES_UPPERCASE) && c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if ((style & ES_LOWERCASE) && c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    return c;
}

void character(HWND hwnd, Edit* e, char32_t c, int count)
{
    // WM_CHAR delivers Ctrl+letters as control codes (1 for A, 3 for C, 22 for V, 24 for X) and
    // Backspace as 8, so these are taken before the control-character filter below.
    switch (c) {
    case 1:
        e->model.select_all();
        caret_moved(hwnd, e);
        return;                      // Ctrl+A
    case 3: copy(hwnd, *e); return;  // Ctrl+C
    case 22: paste(hwnd, e); return; // Ctrl+V
    case 24: cut(hwnd, e); return;   // Ctrl+X
    case 8:                          // Backspace
        if (read_only(hwnd)) return;
        apply_change(hwnd, e, [&](EditText& m, bool&) {
            bool any = false;
            // count is the key's repeat count; every erase runs even after an earlier one did
            // nothing, and any success makes the whole a change.
            for (int i = 0; i < count; ++i) any = m.erase_back() || any;
            return any;
        });
        return;
    default: break;
    }
    // Other control characters, DEL, surrogate values and values past U+10FFFF never reach the
    // text, and nothing typed reaches a read-only box.
    if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || read_only(hwnd)) return;
    DWORD style = StyleOf(hwnd);
    if ((style & ES_NUMBER) && (c < U'0' || c > U'9')) return;
    // The repeat count inserts that many copies at once, so a count of 3 makes one change and one
    // EN_UPDATE/EN_CHANGE pair.
    insert(hwnd, e, std::u32string(std::size_t(count), cased(style, c)));
}

bool key(HWND hwnd, Edit* e, WPARAM vk, int count)
{
    bool shift = shift_held(), ctrl = ctrl_held();
    switch (vk) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        // Single line: Up and Down act as Left and Right.
        int direction = vk == VK_LEFT || vk == VK_UP ? -1 : 1;
        for (int i = 0; i < count; ++i) e->model.step(direction, ctrl, shift);
        break;
    }
    case VK_HOME: e->model.move_to(0, shift); break;
    case VK_END: e->model.move_to(e->model.size(), shift); break;
    case VK_DELETE:
        // Shift+Delete cuts; Ctrl+Insert copies and Shift+Insert pastes below. These branches
        // return before caret_moved, because apply_change already redraws when the text changes.
        if (shift) {
            cut(hwnd, e);
        } else if (!read_only(hwnd)) {
            apply_change(hwnd, e, [&](EditText& m, bool&) {
                bool any = false;
                for (int i = 0; i < count; ++i) any = m.erase_forward() || any;
                return any;
            });
        }
        return true;
    case VK_INSERT:
        if (ctrl)
            copy(hwnd, *e);
        else if (shift)
            paste(hwnd, e);
        return true;
    // Unhandled keys make EditProc hand the message to DefWindowProcA.
    default: return false;
    }
    caret_moved(hwnd, e);
    return true;
}

LRESULT get_text(const Edit& e, WPARAM size, LPSTR buffer)
{
    // size counts the terminating null, so a size of 1 copies no text.
    if (!buffer || size == 0) return 0;
    std::string text = text::encode_utf8(e.model.text());
    std::size_t n = std::min(text.size(), std::size_t(size) - 1);
    if (n < text.size()) // never cut a character in two
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    // Bytes copied, not counting the null.
    return LRESULT(n);
}

void set_text(HWND hwnd, Edit* e, LPCSTR text)
{
    // A null pointer counts as empty text. The view scrolls back to the start and the modified
    // flag clears; notifying is left to the caller, so WM_CREATE sets its text silently while
    // WM_SETTEXT notifies.
    e->model.set_text(text::decode_utf8(text ? text : ""));
    e->scroll = 0;
    e->modified = false;
}

void focus(HWND hwnd, Edit* e, bool focused)
{
    // Losing focus also ends a mouse drag.
    e->focused = focused;
    e->selecting = false;
    e->caret_shown = focused;
    if (focused)
        SetTimer(hwnd, kCaretTimer, kCaretBlinkMs, nullptr);
    else
        KillTimer(hwnd, kCaretTimer);
    Redraw(hwnd);
    NotifyParent(hwnd, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

void blink(HWND hwnd, Edit* e)
{
    if (!e->focused) {
        KillTimer(hwnd, kCaretTimer);
        return;
    }
    // Only the caret's rectangle is invalidated, so each blink repaints just that strip.
    e->caret_shown = !e->caret_shown;
    RECT caret = CaretRect(hwnd, *e);
    InvalidateRect(hwnd, &caret, FALSE);
}

void button_down(HWND hwnd, Edit* e, WPARAM wparam, LPARAM lparam, bool twice)
{
    if (GetFocus() != hwnd) {
        // SetFocus runs WM_SETFOCUS and the parent's EN_SETFOCUS handler, which may destroy the
        // window, so the state is fetched again.
        SetFocus(hwnd);
        if (!(e = StateOf<Edit>(hwnd))) return;
    }
    std::size_t at = BoundaryAt(hwnd, *e, GET_X_LPARAM(lparam));
    if (twice) {
        e->model.select_word_at(at);
    } else {
        // Shift+click extends from the existing anchor; a plain click starts a drag, which
        // WM_MOUSEMOVE extends until the button comes up or capture is lost.
        e->model.move_to(at, (wparam & MK_SHIFT) != 0);
        e->selecting = true;
        SetCapture(hwnd);
    }
    caret_moved(hwnd, e);
}

} // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    // The state is attached before other messages can need it; messages arriving without state
    // (before WM_NCCREATE or after WM_NCDESTROY) go straight to DefWindowProcA.
    if (msg == WM_NCCREATE) {
        AttachState<Edit>(hwnd);
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
    Edit* e = StateOf<Edit>(hwnd);
    if (!e) return DefWindowProcA(hwnd, msg, wparam, lparam);

    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lparam);
        // lpszName may be a resource ordinal instead of a string; only a string becomes the text.
        if (cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) set_text(hwnd, e, cs->lpszName);
        return 0;
    }
    case WM_NCDESTROY: DetachState<Edit>(hwnd); return DefWindowProcA(hwnd, msg, wparam, lparam);
    // Reports the background as erased, so no default erase runs before WM_PAINT.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintEdit(hwnd, *e); return 0;
    case WM_SIZE: caret_moved(hwnd, e); return 0;
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SETFONT:
        e->font = reinterpret_cast<HFONT>(wparam);
        e->measured = false;
        KeepCaretVisible(hwnd, *e);
        // A nonzero low word of lparam asks for an immediate redraw.
        if (LOWORD(lparam)) Redraw(hwnd);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(e->font);
    case WM_SETTEXT:
        set_text(hwnd, e, reinterpret_cast<LPCSTR>(lparam));
        text_changed(hwnd, e);
        return TRUE;
    case WM_GETTEXT: return get_text(*e, wparam, reinterpret_cast<LPSTR>(lparam));
    // The length is in UTF-8 bytes, the same units that WM_GETTEXT copies.
    case WM_GETTEXTLENGTH: return LRESULT(text::encode_utf8(e->model.text()).size());
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS: focus(hwnd, e, true); return 0;
    case WM_KILLFOCUS: focus(hwnd, e, false); return 0;
    case WM_TIMER:
        if (wparam == kCaretTimer) blink(hwnd, e);
        return 0;

    case WM_LBUTTONDOWN: button_down(hwnd, e, wparam, lparam, false); return 0;
    case WM_LBUTTONDBLCLK: button_down(hwnd, e, wparam, lparam, true); return 0;
    case WM_MOUSEMOVE:
        if (e->selecting) {
            std::size_t at = BoundaryAt(hwnd, *e, GET_X_LPARAM(lparam));
            // Redraws only when the pointer crosses onto another character boundary.
            if (at != e->model.caret()) {
                e->model.move_to(at, true);
                caret_moved(hwnd, e);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (e->selecting) {
            e->selecting = false;
            if (GetCapture() == hwnd) ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED: e->selecting = false; return 0;
    case WM_KEYDOWN:
        // LOWORD(lparam) is the repeat count, taken as at least one.
        if (key(hwnd, e, wparam, std::max(1, int(LOWORD(lparam))))) return 0;
        return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_CHAR: character(hwnd, e, char32_t(wparam), std::max(1, int(LOWORD(lparam)))); return 0;

    case WM_CUT: cut(hwnd, e); return 0;
    case WM_COPY: copy(hwnd, *e); return 0;
    case WM_PASTE: paste(hwnd, e); return 0;
    case WM_CLEAR: clear(hwnd, e); return 0;

    case EM_GETSEL: {
        auto start = DWORD(e->model.start()), end = DWORD(e->model.end());
        if (wparam) *reinterpret_cast<DWORD*>(wparam) = start;
        if (lparam) *reinterpret_cast<DWORD*>(lparam) = end;
        // MAKELONG holds 16-bit halves only, so a position past 0xFFFF returns -1; the DWORD
        // pointers still receive the full values.
        return start > 0xFFFF || end > 0xFFFF ? -1 : MAKELONG(start, end);
    }
    case EM_SETSEL:
        // 32-bit values: -1 arrives as 0xFFFFFFFF as well as a pointer-sized -1.
        e->model.select(static_cast<std::int32_t>(wparam), static_cast<std::int32_t>(lparam));
        caret_moved(hwnd, e);
        return 0;
    case EM_REPLACESEL: insert(hwnd, e, text::decode_utf8(lparam ? reinterpret_cast<LPCSTR>(lparam) : "")); return 0;
    // 0 means the largest limit (see set_limit); text already longer than the new limit stays.
    case EM_LIMITTEXT: e->model.set_limit(std::size_t(wparam)); return 0;
    case EM_GETLIMITTEXT: return LRESULT(e->model.limit());
    case EM_GETMODIFY: return e->modified;
    case EM_SETMODIFY: e->modified = wparam != 0; return 0;
    case EM_SETREADONLY: {
        DWORD style = StyleOf(hwnd);
        SetWindowLongPtrA(hwnd, GWL_STYLE, LONG_PTR(wparam ? style | ES_READONLY : style & ~DWORD(ES_READONLY)));
        Redraw(hwnd);
        return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
        DWORD style = StyleOf(hwnd);
        // wparam 0 removes ES_PASSWORD but keeps the earlier mask character.
        if (wparam) e->password = char32_t(wparam);
        SetWindowLongPtrA(hwnd, GWL_STYLE, LONG_PTR(wparam ? style | ES_PASSWORD : style & ~DWORD(ES_PASSWORD)));
        // Masking changes the drawn width, so measurements are dropped.
        e->measured = false;
        caret_moved(hwnd, e);
        return 0;
    }
    case EM_GETPASSWORDCHAR: return (StyleOf(hwnd) & ES_PASSWORD) ? LRESULT(e->password) : 0;
    case EM_SCROLLCARET: caret_moved(hwnd, e); return TRUE;
    case EM_GETLINECOUNT: return 1;
    case EM_GETRECT:
        if (lparam) {
            RECT r = ClientRectOf(hwnd);
            *reinterpret_cast<RECT*>(lparam) = {r.left + kEditMargin, r.top, r.right - kEditMargin, r.bottom};
        }
        return 0;
    case EM_CANUNDO:
    // No undo history is kept, so undo is never possible.
    case EM_UNDO: return FALSE;
    case EM_EMPTYUNDOBUFFER: return 0;
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

} // namespace win32::controls
