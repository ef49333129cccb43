/*
 * Implements a picture button as a private window class whose window procedure turns mouse
 * messages into presses, Click and a delayed tooltip. A static map from window handle to
 * PictureButton routes each message to its object. attach creates the window and adds it to the
 * map; detach, WM_NCDESTROY and the destructor remove it. A press captures the mouse and sets
 * tracking_, and a release inside raises Click. Hovering starts a 100 ms poll timer plus leave
 * tracking, and the tooltip shows once the pointer has rested for 500 ms.
 */
#include "forms/picture_button.h"

#include "forms/form.h"
#include "forms/tooltip.h"

#include <unordered_map>

namespace forms {

namespace {

constexpr const char* kClass = "FormsPictureButton";
constexpr UINT_PTR kHoverTimer = 1;
constexpr UINT kHoverPoll = 100;     // ms between looks at where the pointer is
constexpr DWORD kTooltipDelay = 500; // ms the pointer rests before the tooltip shows

// Every live button window has an entry here, and proc looks up the receiving handle in it.
std::unordered_map<HWND, PictureButton*>& buttons()
{
    static std::unordered_map<HWND, PictureButton*> map;
    return map;
}

void register_class(WNDPROC proc)
{
    WNDCLASSEXA wc{};
    // Registered only once per process; later calls find the class already there and return.
    if (GetClassInfoExA(nullptr, kClass, &wc)) return;
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kClass;
    RegisterClassExA(&wc);
}

} // namespace

PictureButton::~PictureButton()
{
    if (hwnd_) buttons().erase(hwnd_);
}

void PictureButton::reset()
{
    place_ = def_.place;
    tooltip_ = def_.tooltip;
    visible_ = def_.visible;
    enabled_ = def_.enabled;
    // Press, capture and hover state is transient and never taken from the definition.
    pressed_ = tracking_ = hovering_ = tip_done_ = false;
}

void PictureButton::attach()
{
    register_class(&proc);
    RECT r = bounds();
    hwnd_ = CreateWindowExA(0, kClass, "", WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top, form().hwnd(),
                            nullptr, nullptr, nullptr);
    if (!hwnd_) return;
    // Messages sent during CreateWindowExA arrive before this entry exists and go to
    // DefWindowProcA through proc.
    buttons()[hwnd_] = this;
    // Puts the button above its sibling windows in the z-order, without moving, sizing or
    // activating it.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    sync_window();
}

void PictureButton::detach()
{
    if (hwnd_) {
        buttons().erase(hwnd_);
        hide_tooltip(hwnd_);
    }
    hwnd_ = nullptr;
    // All transient state is cleared even when there was no window.
    pressed_ = tracking_ = hovering_ = tip_done_ = false;
}

std::string PictureButton::tooltip()
{
    touch();
    return tooltip_;
}

void PictureButton::set_tooltip(std::string_view text)
{
    touch();
    tooltip_ = text;
}

void PictureButton::state_changed()
{
    // Hiding or disabling the button drops any press in progress and any hover or tooltip.
    if (!visible_ || !enabled_) {
        tracking_ = false;
        set_pressed(false);
        leave();
    }
    // FALSE skips erasing: WM_ERASEBKGND is swallowed, and paint covers the whole client area
    // itself.
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void PictureButton::set_pressed(bool pressed)
{
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void PictureButton::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (!dc) return;
    const Picture& normal = def_.picture;
    const Picture* picture = &normal;
    // The disabled picture is used only when the button is disabled, and the pressed picture only
    // when it is enabled and pressed. Either one falls back to the normal picture when it is
    // empty.
    if (!enabled_ && def_.disabled_picture)
        picture = &def_.disabled_picture;
    else if (enabled_ && pressed_ && def_.pressed_picture)
        picture = &def_.pressed_picture;
    RECT r;
    GetClientRect(hwnd_, &r);
    // The button face is filled only when the picture leaves part of the client area uncovered.
    if (picture->width < r.right || picture->height < r.bottom) FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    // Centred: a button that grew with the resolution shows its face evenly around it.
    draw_picture(dc, *picture, (r.right - picture->width) / 2, (r.bottom - picture->height) / 2);
    EndPaint(hwnd_, &ps);
}

bool PictureButton::pointer_inside()
{
    POINT p{};
    GetCursorPos(&p);
    // WindowFromPoint looks at the screen, so a window lying over the button counts as outside it.
    return hwnd_ && WindowFromPoint(p) == hwnd_;
}

void PictureButton::leave()
{
    if (hwnd_) {
        KillTimer(hwnd_, kHoverTimer);
        hide_tooltip(hwnd_);
    }
    hovering_ = false;
    tip_done_ = false;
}

void PictureButton::hover_tick()
{
    if (!pointer_inside()) {
        leave();
        return;
    }
    // Unsigned subtraction keeps the elapsed time right across a wrap of GetTickCount. With
    // hover_since_ at 1000 and now 1600, 600 >= 500 shows the tip.
    if (!tip_done_ && !tracking_ && GetTickCount() - hover_since_ >= kTooltipDelay) {
        tip_done_ = true;
        show_tooltip(hwnd_, tooltip_);
    }
}

LRESULT CALLBACK PictureButton::proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    auto it = buttons().find(hwnd);
    // Messages for a handle that is not in the map, including those sent before attach adds it,
    // get default handling.
    if (it == buttons().end()) return DefWindowProcA(hwnd, msg, wparam, lparam);
    return it->second->handle(msg, wparam, lparam);
}

LRESULT PictureButton::handle(UINT msg, WPARAM wparam, LPARAM lparam)
{
    HWND self = hwnd_;
    auto inside = [&] {
        RECT r;
        GetClientRect(self, &r);
        // Signed extraction matters: while the mouse is captured, x and y can be negative when the
        // pointer is left of or above the button.
        int x = GET_X_LPARAM(lparam), y = GET_Y_LPARAM(lparam);
        return x >= 0 && y >= 0 && x < r.right && y < r.bottom;
    };
    switch (msg) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
        tracking_ = true;
        SetCapture(self);
        set_pressed(true);
        hide_tooltip(self);
        // A click cancels the tooltip until the pointer leaves.
        tip_done_ = true;
        return 0;
    case WM_MOUSEMOVE:
        if (tracking_) {
            set_pressed(inside());
            return 0;
        }
        if (!hovering_) {
            hovering_ = true;
            SetTimer(self, kHoverTimer, kHoverPoll, nullptr);
            // The pointer may leave every window at once, with no move elsewhere to tell.
            TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, self, 0};
            TrackMouseEvent(&tme);
        }
        // Each move restarts the count, so the tooltip needs 500 ms without movement.
        if (!tip_done_) hover_since_ = GetTickCount(); // the delay counts from when it rests
        return 0;
    case WM_LBUTTONUP: {
        if (!tracking_) return 0;
        // The release counts as a click only when it is over the button and the button still shows
        // pressed.
        bool clicked = pressed_ && inside();
        tracking_ = false;
        set_pressed(false);
        ReleaseCapture();
        if (clicked && enabled_ && !form().quiet()) raise(on_click_);
        return 0;
    }
    // While the button is pressed the mouse is captured, and leaving is handled by the release
    // instead.
    case WM_MOUSELEAVE:
        if (!tracking_) leave();
        return 0;
    case WM_CAPTURECHANGED:
        // Losing capture to something else ends the press without a click.
        if (tracking_) {
            tracking_ = false;
            set_pressed(false);
        }
        return 0;
    case WM_TIMER:
        if (wparam == kHoverTimer) hover_tick();
        return 0;
    case WM_NCDESTROY:
        // The handle is removed before it can be reused by another window, so later messages never
        // reach this object.
        buttons().erase(self);
        hide_tooltip(self);
        return 0;
    default: return DefWindowProcA(self, msg, wparam, lparam);
    }
}

} // namespace forms
