/*
 * Runs the push button between its definition and its child window. reset copies the definition
 * into the cached fields, and attach makes a "button" window from them. While that window exists,
 * the caption is read from it and written to it as well as to the cache.
 */
#include "forms/command_button.h"

#include "forms/form.h"

namespace forms {

namespace {

std::string window_text(HWND hwnd)
{
    int n = GetWindowTextLengthA(hwnd);
    // Room for the terminating null that GetWindowTextA writes; resize then keeps only the
    // characters it reports copying.
    std::string text(std::size_t(n) + 1, '\0');
    text.resize(std::size_t(GetWindowTextA(hwnd, text.data(), n + 1)));
    return text;
}

} // namespace

void CommandButton::reset()
{
    place_ = def_.place;
    caption_ = def_.caption;
    visible_ = def_.visible;
    enabled_ = def_.enabled;
}

void CommandButton::attach()
{
    RECT r = bounds();
    DWORD style = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY; // BS_NOTIFY: its focus is told to the form
    hwnd_ = CreateWindowExA(0, "button", caption_.c_str(), style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                            form().hwnd(), nullptr, nullptr, nullptr);
    if (!hwnd_) return;
    // A font in the button's own definition wins; otherwise the form definition's font is used.
    Font font = def_.font ? *def_.font : form().definition().font;
    SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_handle(font)), FALSE);
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    sync_window();
}

std::string CommandButton::caption()
{
    touch();
    return hwnd_ ? window_text(hwnd_) : caption_;
}

void CommandButton::set_caption(std::string_view caption)
{
    touch();
    caption_ = caption;
    if (hwnd_) SetWindowTextA(hwnd_, caption_.c_str());
}

void CommandButton::set_focus()
{
    touch();
    if (hwnd_ && IsWindowVisible(hwnd_) && IsWindowEnabled(hwnd_)) SetFocus(hwnd_);
}

void CommandButton::click()
{
    if (form().quiet() || !hwnd_ || !IsWindowVisible(hwnd_) || !IsWindowEnabled(hwnd_)) return;
    raise(on_click_);
}

} // namespace forms
