/*
 * Wraps a single-line window-system edit control whose window procedure is replaced, so a
 * file-wide map from window handle to box lets `proc` route every message to the box's `handle`.
 * Property values live in members, loaded from the definition by `reset`. While there is no window
 * they are only stored; `attach` creates the window and pushes them into it, and `detach` drops
 * it. `text_` is a copy of the window's text that `text_changed` refreshes, and it raises Change
 * only on a real difference. Key and character messages pass through the program's handlers before
 * the edit's own procedure sees them.
 */
#include "forms/text_box.h"

#include "forms/cp1250.h"
#include "forms/form.h"

#include "text/utf8.h"

#include <algorithm>
#include <unordered_map>

namespace forms {

namespace {

// The boxes behind the edit windows they subclass.
std::unordered_map<HWND, TextBox*>& boxes()
{
    // Entries are added in attach and removed in detach, the destructor and WM_NCDESTROY; a window
    // missing from it falls back to DefWindowProcA in proc.
    static std::unordered_map<HWND, TextBox*> map;
    return map;
}

std::string window_text(HWND hwnd)
{
    // The buffer leaves room for the terminator, and the result is cut to the count actually
    // copied, which can be below the reported length.
    int n = GetWindowTextLengthA(hwnd);
    std::string text(std::size_t(n) + 1, '\0');
    text.resize(std::size_t(GetWindowTextA(hwnd, text.data(), n + 1)));
    return text;
}

int shift_state()
{
    // A negative GetKeyState means the key is down; Ctrl with Shift gives 1 | 2 = 3.
    return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
           (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

// Used to clamp selection positions, so it counts decoded characters rather than UTF-8 bytes.
int length_of(const std::string& text) { return int(text::decode_utf8(text).size()); }

} // namespace

TextBox::~TextBox()
{
    if (hwnd_) boxes().erase(hwnd_);
    if (brush_) DeleteObject(brush_);
}

void TextBox::reset()
{
    place_ = def_.place;
    text_ = def_.text;
    max_length_ = def_.max_length;
    fore_ = def_.fore_color;
    back_ = def_.back_color;
    // A definition without its own font takes the form's.
    font_ = def_.font ? *def_.font : form().definition().font;
    visible_ = def_.visible;
    enabled_ = def_.enabled;
}

void TextBox::attach()
{
    DWORD style = WS_CHILD | ES_AUTOHSCROLL | WS_TABSTOP;
    if (def_.alignment == Alignment::Center) style |= ES_CENTER;
    if (def_.alignment == Alignment::Right) style |= ES_RIGHT;
    RECT r = bounds();
    hwnd_ = CreateWindowExA(WS_EX_CLIENTEDGE, "edit", text_.c_str(), style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, form().hwnd(), nullptr, nullptr, nullptr);
    // When creation fails the box stays windowless and keeps working on its members.
    if (!hwnd_) return;
    // Registered before the procedure is swapped, so the first message through proc already finds
    // the box.
    boxes()[hwnd_] = this;
    base_proc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&proc)));
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_handle(font_)), FALSE);
    // A limit of 0 lets the edit use its own maximum.
    SendMessageA(hwnd_, EM_LIMITTEXT, WPARAM(max_length_), 0);
    // Re-read so that text_ matches what the window really holds.
    text_ = window_text(hwnd_);
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    sync_window();
}

void TextBox::detach()
{
    if (hwnd_) boxes().erase(hwnd_);
    hwnd_ = nullptr;
    base_proc_ = nullptr;
}

// ---- Text ---------------------------------------------------------------------------------

std::string TextBox::text()
{
    touch();
    return text_;
}

void TextBox::set_text(std::string_view text)
{
    touch();
    // Setting the same text raises nothing.
    if (text == text_) return;
    if (!hwnd_) {
        text_ = text;
        raise(on_change_);
        return;
    }
    // Handlers run during SetWindowTextA may detach the box, so hwnd_ is checked again before
    // reading the window.
    SetWindowTextA(hwnd_, std::string(text).c_str());
    // The edit's own notification has usually raised Change already; this catches a
    // control that did not send one.
    if (hwnd_) text_changed();
}

void TextBox::text_changed()
{
    // While the form is quiet neither text_ nor Change is updated.
    if (!hwnd_ || form().quiet()) return;
    std::string now = window_text(hwnd_);
    if (now == text_) return;
    text_ = std::move(now);
    raise(on_change_);
}

int TextBox::max_length()
{
    touch();
    return max_length_;
}

void TextBox::set_max_length(int characters)
{
    touch();
    // Negative limits become 0, the edit's own maximum.
    max_length_ = characters < 0 ? 0 : characters;
    if (hwnd_) SendMessageA(hwnd_, EM_LIMITTEXT, WPARAM(max_length_), 0);
}

// ---- Selection ----------------------------------------------------------------------------

std::pair<int, int> TextBox::selection()
{
    if (!hwnd_) return {0, 0};
    DWORD start = 0, end = 0;
    SendMessageA(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {int(start), int(end)};
}

void TextBox::select(int start, int end)
{
    if (!hwnd_) return;
    // With 5 characters, select(7, 2) gives start 5 and end clamp(2, 5, 5) = 5; end never falls
    // before start.
    int n = length_of(text_);
    start = std::clamp(start, 0, n);
    end = std::clamp(end, start, n);
    SendMessageA(hwnd_, EM_SETSEL, WPARAM(start), LPARAM(end));
}

int TextBox::sel_start()
{
    touch();
    return selection().first;
}

void TextBox::set_sel_start(int start)
{
    touch();
    select(start, start);
}

int TextBox::sel_length()
{
    touch();
    auto [start, end] = selection();
    return end - start;
}

void TextBox::set_sel_length(int length)
{
    touch();
    int start = selection().first;
    // A negative length collapses the selection to the caret: start 3 and length -2 give select(3,
    // 3).
    select(start, start + std::max(0, length));
}

// ---- Look ---------------------------------------------------------------------------------

Color TextBox::fore_color()
{
    touch();
    return fore_;
}

void TextBox::set_fore_color(Color color)
{
    touch();
    fore_ = color;
    // The repaint makes the form ask `colors` again, which picks up the new colour.
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

Color TextBox::back_color()
{
    touch();
    return back_;
}

void TextBox::set_back_color(Color color)
{
    touch();
    back_ = color;
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

Font TextBox::font()
{
    touch();
    return font_;
}

void TextBox::set_font(const Font& font)
{
    touch();
    font_ = font;
    if (hwnd_) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_handle(font_)), TRUE);
}

HBRUSH TextBox::colors(HDC dc)
{
    // One brush is kept per box and recreated only when the background colour changes; the
    // destructor frees the last one.
    COLORREF back = back_.resolve();
    SetTextColor(dc, fore_.resolve());
    SetBkColor(dc, back);
    if (!brush_ || brush_color_ != back) {
        if (brush_) DeleteObject(brush_);
        brush_ = CreateSolidBrush(back);
        brush_color_ = back;
    }
    return brush_;
}

// ---- Focus and keys -----------------------------------------------------------------------

void TextBox::set_focus()
{
    touch();
    // Does nothing without a window, or when the window is hidden or disabled.
    if (hwnd_ && IsWindowVisible(hwnd_) && IsWindowEnabled(hwnd_)) SetFocus(hwnd_);
}

LRESULT CALLBACK TextBox::proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    auto it = boxes().find(hwnd);
    if (it == boxes().end()) return DefWindowProcA(hwnd, msg, wparam, lparam);
    return it->second->handle(msg, wparam, lparam);
}

LRESULT TextBox::handle(UINT msg, WPARAM wparam, LPARAM lparam)
{
    // Copied before any handler runs: a handler may detach the box, clearing hwnd_ and base_proc_,
    // and `hwnd_ != self` detects that afterwards.
    HWND self = hwnd_;
    WNDPROC base = base_proc_;
    bool quiet = form().quiet();
    switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        if (quiet) break;
        int code = int(wparam);
        // The handler may change the code, which then goes on as wparam, or set it to 0 to keep
        // the key from the edit.
        raise(on_key_down_, code, shift_state());
        if (hwnd_ != self) return 0;
        if (code == 0) return 0;
        wparam = WPARAM(code);
        break;
    }
    case WM_CHAR: {
        if (quiet) break;
        // Only characters of the code page reach the program, and only what it leaves
        // reaches the box. A held key's folded repeats are typed one by one.
        int typed = cp1250::from_unicode(char32_t(wparam));
        // A negative result means the character has no code in the page, so it is dropped.
        if (typed < 0) return 0;
        // The repeat count is in the low word of lparam; a count of 3 gives three KeyPress events,
        // each followed by one character sent with a count of 1.
        int repeats = std::max(1, int(LOWORD(lparam)));
        LPARAM once = (lparam & ~LPARAM(0xFFFF)) | 1;
        for (int i = 0; i < repeats; ++i) {
            int code = typed;
            raise(on_key_press_, code);
            if (hwnd_ != self) return 0;
            // A handler result of 0, one outside 1..255, or one without a Unicode mapping is
            // discarded; anything else is converted back for the edit.
            if (code <= 0 || code > 255 || cp1250::to_unicode[std::size_t(code)] == cp1250::kUndefined) continue;
            CallWindowProcA(base, self, msg, WPARAM(cp1250::to_unicode[std::size_t(code)]), once);
            if (hwnd_ != self) return 0;
        }
        return 0;
    }
    case WM_SETFOCUS: {
        LRESULT r = CallWindowProcA(base, self, msg, wparam, lparam);
        // Raised after the edit has handled the message, and not at all if a handler has detached
        // the box.
        if (!quiet && hwnd_ == self) raise(on_got_focus_);
        return r;
    }
    case WM_KILLFOCUS: {
        LRESULT r = CallWindowProcA(base, self, msg, wparam, lparam);
        if (!quiet && hwnd_ == self) raise(on_lost_focus_);
        return r;
    }
    case WM_NCDESTROY: {
        LRESULT r = CallWindowProcA(base, self, msg, wparam, lparam);
        // Removed only after the edit's procedure has finished with its last message.
        boxes().erase(self);
        return r;
    }
    default: break;
    }
    return CallWindowProcA(base, self, msg, wparam, lparam);
}

} // namespace forms
