/*
 * Shared property logic of controls: each getter and setter first touches the control so the form
 * loads, and setters return early when nothing changes. A change reaches the screen as a repaint
 * of the form's area for windowless controls, or through window calls for windowed ones. Placed
 * controls keep their place in the form's unit and convert it to client pixels only in bounds,
 * which both repaints and window moves use.
 */
#include "forms/control.h"

#include "forms/form.h"

namespace forms {

void Control::touch() { form_->load(); }

void Control::redraw()
{
    if (form_->loaded()) form_->invalidate(bounds());
}

void Control::sync_window()
{
    HWND h = hwnd();
    if (!h) return;
    EnableWindow(h, enabled_);
    ShowWindow(h, visible_ ? SW_SHOWNA : SW_HIDE);
}

bool Control::visible()
{
    touch();
    return visible_;
}

void Control::set_visible(bool visible)
{
    touch();
    if (visible_ == visible) return;
    visible_ = visible;
    if (windowless())
        redraw();
    else
        sync_window();
    state_changed();
}

bool Control::enabled()
{
    touch();
    return enabled_;
}

void Control::set_enabled(bool enabled)
{
    touch();
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (windowless())
        redraw();
    else
        sync_window();
    state_changed();
}

void Control::zorder(int position)
{
    touch();
    form_->restack(*this, position);
}

int PlacedControl::left()
{
    touch();
    return place_.left;
}

int PlacedControl::top()
{
    touch();
    return place_.top;
}

int PlacedControl::width()
{
    touch();
    return place_.width;
}

int PlacedControl::height()
{
    touch();
    return place_.height;
}

// Each setter reads the other three through their getters, which also loads the form, and then
// goes through move.
void PlacedControl::set_left(int v) { move(v, top(), width(), height()); }
void PlacedControl::set_top(int v) { move(left(), v, width(), height()); }
void PlacedControl::set_width(int v) { move(left(), top(), v, height()); }
void PlacedControl::set_height(int v) { move(left(), top(), width(), v); }

void PlacedControl::move(int left, int top, int width, int height)
{
    touch();
    // Negative sizes clamp to zero: move(10, 10, -5, 20) stores width 0.
    Place next{left, top, width < 0 ? 0 : width, height < 0 ? 0 : height};
    if (next == place_) return;
    // The old bounds are invalidated before place_ changes, and place_changed invalidates the new
    // ones, so a visible windowless control that moves leaves no stale pixels behind.
    if (windowless() && visible_) redraw();
    place_ = next;
    place_changed();
}

void PlacedControl::place_changed()
{
    if (windowless()) {
        if (visible_) redraw();
        return;
    }
    if (HWND h = hwnd()) {
        RECT r = bounds();
        MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
}

RECT PlacedControl::bounds() const
{
    const Form& f = form();
    int l = f.to_pixels(place_.left), t = f.to_pixels(place_.top);
    // Edges converted one by one, so neighbouring controls stay neighbours.
    int r = f.to_pixels(place_.left + place_.width), b = f.to_pixels(place_.top + place_.height);
    return RECT{l, t, r, b};
}

} // namespace forms
