// The default window procedure: titles, background erasing, the non-client area
// (frame painting, hit testing, caption buttons, the menu bar), system commands and
// the system keys (Alt and F10 for the menu bar, Alt+F4).
#include "win32/user/focus.h"
#include "win32/user/hooks.h"
#include "win32/user/nonclient.h"
#include "win32/user/paint.h"
#include "win32/user/state.h"

#include <algorithm>
#include <cstring>

using namespace win32::user;

namespace {

HWND top_of(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w ? TopLevelOf(w)->handle : nullptr;
}

// A null text leaves an empty title. Only a top-level window with a host window passes it on to
// the host, and only a captioned frame needs repainting.
void set_text(Window* w, LPCSTR text)
{
    w->text = text ? text : "";
    if (!w->is_child() && w->host_id) Host().set_title(w->host_id, w->text);
    if (HasCaption(w->style)) w->frame_dirty = true;
}

// `size` counts the terminator, so at most size-1 bytes are copied; the result excludes the
// terminator, and a null buffer or zero size copies nothing.
LRESULT get_text(Window* w, WPARAM size, LPSTR buffer)
{
    if (!buffer || size == 0) return 0;
    // When the text is cut, n steps back over UTF-8 continuation bytes: text bytes 61 C3 A9 with
    // size 3 give n = 2, byte 2 is a continuation, so n = 1 and only "a" is copied, returning 1.
    std::size_t n = std::min(w->text.size(), std::size_t(size) - 1);
    // Never cut a UTF-8 sequence in two.
    if (n < w->text.size())
        while (n > 0 && (static_cast<unsigned char>(w->text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, w->text.data(), n);
    buffer[n] = 0;
    return LRESULT(n);
}

// Returns 1 only when the client area was filled with the class brush; no brush or no device
// context returns 0.
LRESULT erase_background(HWND hwnd, HDC dc)
{
    Window* w = Find(hwnd);
    if (!w || !w->cls->background || !dc) return 0;
    RECT rc{0, 0, w->client.width(), w->client.height()};
    FillRect(dc, &rc, w->cls->background);
    return 1;
}

// Edit and list box controls get the window colour, scroll bars the scroll bar colour, the rest
// the 3D face colour; the text colour is always the window text colour, and the result is the
// matching system brush.
LRESULT control_colour(HDC dc, UINT msg)
{
    int back = COLOR_3DFACE;
    if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX) back = COLOR_WINDOW;
    if (msg == WM_CTLCOLORSCROLLBAR) back = COLOR_SCROLLBAR;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(back));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

// The key goes to the top-level window as SC_KEYMENU with the character in lparam; 0 means Alt or
// F10 alone.
void menu_key(HWND hwnd, WPARAM ch)
{
    HWND top = top_of(hwnd);
    SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(ch));
}

void press_button(HWND hwnd, int hit)
{
    Window* w = Find(hwnd);
    if (!w) return;
    w->pressed_button = hit;
    w->frame_dirty = true;
}

// The low four bits of the command are masked off, so SC_MOUSEMENU + HTMENU still selects
// SC_MOUSEMENU. Menu-bar commands only reach the installed menu handlers for top-level windows
// that have a menu, and CS_NOCLOSE suppresses WM_CLOSE.
LRESULT system_command(HWND hwnd, WPARAM wparam, LPARAM lparam)
{
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (wparam & 0xFFF0) {
    case SC_CLOSE:
        if (!(w->cls->style & CS_NOCLOSE)) SendMessageA(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    case SC_KEYMENU:
        if (w->menu && !w->is_child() && MenuBar().key) MenuBar().key(hwnd, w->menu, WPARAM(lparam));
        break;
    case SC_MOUSEMENU:
        if (w->menu && !w->is_child() && MenuBar().click)
            MenuBar().click(hwnd, w->menu, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        break;
    default: break;
    }
    return 0;
}

} // namespace

LRESULT CALLBACK DefWindowProcA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    Window* w = Find(hwnd);
    // Messages for unknown handles are answered with 0.
    if (!w) return 0;
    State& s = S();
    switch (msg) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lparam);
        // An integer resource in lpszName is not a string and is not taken as the title; returning
        // TRUE lets creation go on.
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) set_text(w, cs->lpszName);
        return TRUE;
    }
    case WM_NCPAINT: PaintFrame(hwnd); return 0;
    case WM_NCACTIVATE:
        w->active_look = wparam != 0;
        if (HasCaption(w->style)) w->frame_dirty = true;
        return TRUE;
    case WM_NCHITTEST: {
        gfx::Point o = ScreenWindowOrigin(w);
        // The hit test works in window-relative coordinates, so the screen point is shifted by the
        // window's screen origin.
        return HitTestFrame(*w, {GET_X_LPARAM(lparam) - o.x, GET_Y_LPARAM(lparam) - o.y});
    }
    // Caption buttons are only marked pressed on the way down; the command fires on release.
    case WM_NCLBUTTONDOWN:
        switch (int(wparam)) {
        case HTCLOSE:
        case HTMINBUTTON:
        case HTMAXBUTTON: press_button(hwnd, int(wparam)); break;
        case HTMENU: SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTMENU, lparam); break;
        default: break;
        }
        return 0;
    case WM_NCLBUTTONUP: {
        int pressed = w->pressed_button;
        if (pressed) press_button(hwnd, 0);
        // The pressed mark is always cleared, but the command is sent only when the button is
        // released over the part that was pressed: press and release on HTCLOSE give SC_CLOSE.
        if (pressed && pressed == int(wparam)) {
            WPARAM command = pressed == HTCLOSE ? SC_CLOSE : pressed == HTMINBUTTON ? SC_MINIMIZE : SC_MAXIMIZE;
            SendMessageA(hwnd, WM_SYSCOMMAND, command, lparam);
        }
        return 0;
    }
    case WM_LBUTTONUP:
        // A release over the client area, after the mouse left a pressed caption button, clears
        // the mark on the top-level window.
        if (Window* top = TopLevelOf(w); top->pressed_button) press_button(top->handle, 0);
        return 0;
    case WM_MOUSEACTIVATE:
        // A child asks its parent first, and any nonzero answer from the parent is used.
        if (w->is_child() && w->parent) {
            LRESULT r = SendMessageA(w->parent, WM_MOUSEACTIVATE, wparam, lparam);
            if (r) return r;
        }
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        // On activation the focus goes to the window itself, except while it is minimised.
        if (LOWORD(wparam) != WA_INACTIVE && !w->minimized) SetFocus(hwnd);
        return 0;
    case WM_ERASEBKGND: return erase_background(hwnd, reinterpret_cast<HDC>(wparam));
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return control_colour(reinterpret_cast<HDC>(wparam), msg);
    case WM_SETTEXT: set_text(w, reinterpret_cast<LPCSTR>(lparam)); return TRUE;
    case WM_GETTEXT: return get_text(w, wparam, reinterpret_cast<LPSTR>(lparam));
    case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return system_command(hwnd, wparam, lparam);
    case WM_SYSKEYDOWN:
        // alt_alone stays set only while Alt is the last key pressed; bit 29 of lparam is the
        // Alt-held flag, so Alt+F4 closes the top-level window.
        s.alt_alone = wparam == VK_MENU;
        if (wparam == VK_F4 && (lparam & (LPARAM(1) << 29))) SendMessageA(top_of(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_KEYDOWN: s.alt_alone = false; return 0;
    case WM_SYSKEYUP:
        // A released Alt with no other key since it went down, or F10, enters menu mode with no
        // character.
        if ((wparam == VK_MENU && s.alt_alone) || wparam == VK_F10) menu_key(hwnd, 0);
        s.alt_alone = false;
        return 0;
    case WM_SYSCHAR:
        s.alt_alone = false;
        // Return, Escape and Tab are not menu mnemonics and are not passed on.
        if (wparam != VK_RETURN && wparam != VK_ESCAPE && wparam != VK_TAB) menu_key(hwnd, wparam);
        return 0;
    case WM_WINDOWPOSCHANGED: {
        auto* pos = reinterpret_cast<const WINDOWPOS*>(lparam);
        if (!pos) return 0;
        // WM_MOVE and WM_SIZE report the window's current state, not the WINDOWPOS values;
        // SWP_FRAMECHANGED forces both, and the window is looked up again after WM_MOVE.
        bool frame = pos->flags & SWP_FRAMECHANGED;
        if (!(pos->flags & SWP_NOMOVE) || frame)
            SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top));
        w = Find(hwnd);
        if (w && (!(pos->flags & SWP_NOSIZE) || frame))
            SendMessageA(hwnd, WM_SIZE, w->minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
                         MAKELPARAM(w->client.width(), w->client.height()));
        return 0;
    }
    case WM_CANCELMODE:
        // Only capture held by this window is released.
        if (s.capture == hwnd) ReleaseCapture();
        return 0;
    case WM_SETCURSOR:
    case WM_SETFONT:
    case WM_GETFONT:
    default: return 0;
    }
}
