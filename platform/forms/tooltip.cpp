/*
 * Draws the program's single tooltip as a borderless popup window of its own class. One shared
 * `Shown` record holds the current window, the window it belongs to and the text. `show_tooltip`
 * hides any previous tip, measures the text, places the popup near the pointer and shows it
 * without activating it. `hide_tooltip` clears the record and destroys the window.
 */
#include "forms/tooltip.h"

#include "forms/font.h"

#include <algorithm>
#include <string>

namespace forms {

namespace {

constexpr const char* kClass = "FormsTooltip";
constexpr int kPadX = 3, kPadY = 1;

// The tooltip on screen; everything is null or empty when none is shown.
struct Shown {
    HWND window = nullptr;
    HWND tool = nullptr;
    std::string text;
};

Shown& shown()
{
    static Shown s;
    return s;
}

HFONT tip_font() { return font_handle(Font{"MS Sans Serif", 8}); }

LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(dc, &r, GetSysColorBrush(COLOR_INFOBK));
        HGDIOBJ old = SelectObject(dc, tip_font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        RECT text{r.left + kPadX, r.top + kPadY, r.right, r.bottom};
        // A window that is not the recorded one paints empty.
        const std::string& s = shown().window == hwnd ? shown().text : std::string();
        DrawTextA(dc, s.c_str(), -1, &text, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
        SelectObject(dc, old);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // Clicks neither activate the tip nor hit it; they fall through to the window beneath.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_NCHITTEST: return HTTRANSPARENT;
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
}

void register_class()
{
    WNDCLASSEXA wc{};
    // Registers the class only once per process.
    if (GetClassInfoExA(nullptr, kClass, &wc)) return;
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = kClass;
    RegisterClassExA(&wc);
}

bool is_tooltip(HWND hwnd)
{
    char name[32] = {};
    // Checks the class name so that a handle no longer belonging to a tooltip is never destroyed.
    return hwnd && IsWindow(hwnd) && GetClassNameA(hwnd, name, sizeof name) > 0 && std::string(name) == kClass;
}

} // namespace

void show_tooltip(HWND tool, std::string_view text)
{
    hide_tooltip();
    if (text.empty() || !IsWindow(tool)) return;
    register_class();
    Shown& s = shown();
    s.text = text;
    s.tool = tool;

    SIZE extent{};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, tip_font());
    GetTextExtentPoint32A(dc, s.text.c_str(), int(s.text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // The size is the text extent plus padding on each side, then grown by AdjustWindowRectEx to
    // allow for the border.
    RECT r{0, 0, extent.cx + 2 * kPadX, extent.cy + 2 * kPadY};
    AdjustWindowRectEx(&r, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);
    int width = r.right - r.left, height = r.bottom - r.top;

    // Below the pointer, kept on the screen.
    POINT at{};
    GetCursorPos(&at);
    // Two thirds of a cursor height below the pointer tip.
    int x = at.x, y = at.y + GetSystemMetrics(SM_CYCURSOR) * 2 / 3;
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // With a screen 1024 wide and a tip 200 wide, x = 900 becomes 824; a tip that would pass the
    // bottom goes above the pointer instead.
    x = std::clamp(x, 0, std::max(0, sw - width));
    if (y + height > sh) y = std::max(0, at.y - height - 2);

    HWND owner = tool;
    while (GetWindowLongA(owner, GWL_STYLE) & WS_CHILD) owner = GetParent(owner);
    s.window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClass, "", WS_POPUP | WS_BORDER, x,
                               y, width, height, owner, nullptr, nullptr, nullptr);
    if (s.window) ShowWindow(s.window, SW_SHOWNA);
}

void hide_tooltip(HWND tool)
{
    Shown& s = shown();
    if (tool && s.tool != tool) return;
    HWND window = s.window;
    // The record is cleared before the window is destroyed, so the tooltip never counts as shown
    // after this.
    s = Shown{};
    if (is_tooltip(window)) DestroyWindow(window);
}

HWND tooltip_window()
{
    Shown& s = shown();
    return is_tooltip(s.window) ? s.window : nullptr;
}

} // namespace forms
