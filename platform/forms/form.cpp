// A form's model: its controls built from the definition, lookups, and the properties
// that act on its window.
#include "forms/form.h"

#include "forms/registry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

// Timer ids start here and count up by one per timer in definition order; each Timer gets its id
// at construction.
constexpr UINT_PTR kFirstTimerId = 0x4000;
// Menu command ids start here, one per item across all menus in order: the third item overall gets
// 0x102.
constexpr UINT kFirstMenuId = 0x100;

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

Form::Form(FormDef def) : def_(std::move(def))
{
    // Controls are built in definition order, so controls_ starts out back to front as the
    // definition lists them; timers go to their own list and are never in controls_.
    for (const ControlDef& c : def_.controls) {
        std::visit(
            Overloaded{
                [&](const LabelDef& d) { controls_.push_back(std::make_unique<Label>(*this, d)); },
                [&](const TextBoxDef& d) { controls_.push_back(std::make_unique<TextBox>(*this, d)); },
                [&](const CommandButtonDef& d) { controls_.push_back(std::make_unique<CommandButton>(*this, d)); },
                [&](const PictureButtonDef& d) { controls_.push_back(std::make_unique<PictureButton>(*this, d)); },
                [&](const LineDef& d) { controls_.push_back(std::make_unique<Line>(*this, d)); },
                [&](const VScrollBarDef& d) { controls_.push_back(std::make_unique<VScrollBar>(*this, d)); },
                [&](const TimerDef& d) {
                    timers_.push_back(std::make_unique<Timer>(*this, d, kFirstTimerId + timers_.size()));
                },
            },
            c);
    }
    for (const MenuDef& m : def_.menus)
        for (const MenuItemDef& item : m.items)
            menu_items_.push_back(std::make_unique<MenuItem>(*this, item, kFirstMenuId + UINT(menu_items_.size())));
    reset();
    register_form(this);
}

Form::~Form()
{
    // Only a window that still exists is destroyed, and destroy_silently closes it without running
    // any event of this form or its controls.
    if (hwnd_ && IsWindow(hwnd_)) destroy_silently();
    unregister_form(this);
}

void Form::reset()
{
    caption_ = def_.caption;
    back_ = def_.back_color;
    enabled_ = def_.enabled;
    state_ = def_.window_state;
    for (auto& c : controls_) c->reset();
    for (auto& t : timers_) t->reset();
    for (auto& m : menu_items_) m->reset();
}

// Both name and index must match: an element of a control array is not found with kNoIndex, nor a
// plain control with an index.
Control* Form::find(std::string_view name, int index) const
{
    for (auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

void Form::missing(std::string_view name, int index) const
{
    if (index == kNoIndex)
        std::fprintf(stderr, "forms: form '%s' has no such control '%.*s'\n", def_.name.c_str(), int(name.size()),
                     name.data());
    else
        std::fprintf(stderr, "forms: form '%s' has no such control '%.*s'(%d)\n", def_.name.c_str(), int(name.size()),
                     name.data(), index);
    // Never returns, so callers that return a reference need no path after calling it.
    std::abort();
}

Timer& Form::timer(std::string_view name, int index)
{
    for (auto& t : timers_)
        if (t->name() == name && t->index() == index) return *t;
    missing(name, index);
}

MenuItem& Form::menu_item(std::string_view name)
{
    for (auto& m : menu_items_)
        if (m->name() == name) return *m;
    missing(name, kNoIndex);
}

Control* Form::active_control()
{
    // A focused window that is not one of this form's controls, including the form's own window,
    // gives nullptr.
    HWND focus = GetFocus();
    if (!focus) return nullptr;
    for (auto& c : controls_)
        if (c->hwnd() == focus) return c.get();
    return nullptr;
}

int Form::to_pixels(int units) const
{
    // In pixel scale each form unit is first taken as kTwipsPerFormPixel twips, then converted for
    // the display; in twips scale the value converts directly.
    return twips_to_pixels(def_.scale_mode == ScaleMode::Pixels ? double(units) * kTwipsPerFormPixel : double(units));
}

int Form::from_pixels(int pixels) const
{
    double twips = pixels_to_twips(pixels);
    return int(std::lround(def_.scale_mode == ScaleMode::Pixels ? twips / kTwipsPerFormPixel : twips));
}

void Form::invalidate(const RECT& pixels)
{
    // Empty or inverted rectangles and an unloaded form are ignored; TRUE erases the background
    // before the repaint.
    if (hwnd_ && pixels.right > pixels.left && pixels.bottom > pixels.top) InvalidateRect(hwnd_, &pixels, TRUE);
}

void Form::restack(Control& control, int position)
{
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](auto& c) { return c.get() == &control; });
    if (it == controls_.end()) return;
    // The owning pointer is moved out before erase so the control survives. Position 0 appends it
    // (front, painted last), and any other value inserts it at the head (back).
    std::unique_ptr<Control> moved = std::move(*it);
    controls_.erase(it);
    if (position == 0)
        controls_.push_back(std::move(moved));
    else
        controls_.insert(controls_.begin(), std::move(moved));
    // Paint order follows controls_, so a windowless control only needs its bounds repainted; a
    // windowed one restacks its child window among its siblings.
    if (control.windowless()) {
        invalidate(control.bounds());
    } else if (HWND h = control.hwnd()) {
        SetWindowPos(h, position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// ---- Properties ---------------------------------------------------------------------------

std::string Form::caption()
{
    load();
    return caption_;
}

void Form::set_caption(std::string_view caption)
{
    load();
    caption_ = caption;
    if (hwnd_) SetWindowTextA(hwnd_, window_text().c_str());
}

namespace {

RECT window_rect(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

int twips(int pixels) { return int(pixels_to_twips(pixels) + 0.5); }

} // namespace

int Form::left()
{
    load();
    // Position and size come from the live window in screen pixels; if load left no window, each
    // reads 0.
    return hwnd_ ? twips(window_rect(hwnd_).left) : 0;
}

int Form::top()
{
    load();
    return hwnd_ ? twips(window_rect(hwnd_).top) : 0;
}

int Form::width()
{
    load();
    if (!hwnd_) return 0;
    RECT r = window_rect(hwnd_);
    return twips(r.right - r.left);
}

int Form::height()
{
    load();
    if (!hwnd_) return 0;
    RECT r = window_rect(hwnd_);
    return twips(r.bottom - r.top);
}

void Form::move(int left, int top, int width, int height)
{
    load();
    // Without a window nothing is stored, so such a move is lost.
    if (hwnd_)
        MoveWindow(hwnd_, twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height),
                   TRUE);
}

// Each setter reads the other three live values in twips and converts them back to pixels, so they
// may shift by rounding.
void Form::set_left(int v) { move(v, top(), width(), height()); }
void Form::set_top(int v) { move(left(), v, width(), height()); }
void Form::set_width(int v) { move(left(), top(), v, height()); }
void Form::set_height(int v) { move(left(), top(), width(), v); }

int Form::scale_width()
{
    load();
    RECT r{};
    if (hwnd_) GetClientRect(hwnd_, &r);
    // The client rectangle's origin is 0,0, so right and bottom are its size in pixels, converted
    // to the form's unit; without a window this reads 0.
    return from_pixels(r.right);
}

int Form::scale_height()
{
    load();
    RECT r{};
    if (hwnd_) GetClientRect(hwnd_, &r);
    return from_pixels(r.bottom);
}

bool Form::visible()
{
    load();
    return hwnd_ && IsWindowVisible(hwnd_);
}

bool Form::enabled()
{
    load();
    return enabled_;
}

void Form::set_enabled(bool enabled)
{
    load();
    enabled_ = enabled;
    apply_enabled();
}

void Form::block(bool blocked)
{
    // Counted so that nested modal forms each add a block; the window takes input again only when
    // every block is lifted and enabled_ is set.
    blocks_ += blocked ? 1 : -1;
    apply_enabled();
}

void Form::apply_enabled()
{
    if (hwnd_) EnableWindow(hwnd_, enabled_ && blocks_ == 0);
}

WindowState Form::window_state()
{
    load();
    if (hwnd_ && IsWindowVisible(hwnd_)) return IsIconic(hwnd_) ? WindowState::Minimized : WindowState::Normal;
    return state_;
}

void Form::set_window_state(WindowState state)
{
    load();
    state_ = state;
    // A hidden or unloaded form only records the state, and window_state reports it back until the
    // window is visible.
    if (!hwnd_ || !IsWindowVisible(hwnd_)) return;
    ShowWindow(hwnd_, state == WindowState::Minimized ? SW_MINIMIZE : SW_RESTORE);
}

Color Form::back_color()
{
    load();
    return back_;
}

void Form::set_back_color(Color color)
{
    load();
    back_ = color;
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Form::zorder(int position)
{
    load();
    // Any nonzero position sends the window to the bottom.
    if (hwnd_)
        SetWindowPos(hwnd_, position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND Form::hwnd()
{
    load();
    return hwnd_;
}

} // namespace forms
