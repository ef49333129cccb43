#pragma once
// What every control of a form has: its name and index in the definition, visibility,
// enabled state and its place in the stacking order. Touching any property loads the form.
//
// Two kinds live on a form. Windowless controls (labels, lines) are drawn by the form in
// its own paint, back to front in definition order. Windowed controls (text boxes,
// buttons, scroll bars) are child windows above all windowless ones, stacked among
// themselves in definition order as well (later ones in front).
#include "forms/definition.h"

#include <windows.h>

#include <functional>
#include <string>

namespace forms {

class Form;

using Handler = std::function<void()>;

class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    Form& form() const { return *form_; }

    bool visible();
    void set_visible(bool visible);
    bool enabled();
    void set_enabled(bool enabled);
    // 0: in front of every control of its kind; 1: behind them.
    void zorder(int position = 0);

    // ---- The form's side ------------------------------------------------------------------
    virtual bool windowless() const { return false; }
    // Back to the definition (at construction and when the form is unloaded).
    virtual void reset() = 0;
    // The form's window exists: windowed controls make theirs.
    virtual void attach() {}
    // The form's window and every child of it are gone.
    virtual void detach() {}
    // Windowless controls: where they draw on the form (client pixels) and how.
    virtual RECT bounds() const { return RECT{}; }
    virtual void paint(HDC) {}
    // Windowed controls: their window (nullptr while the form is not loaded).
    virtual HWND hwnd() const { return nullptr; }
    // Windowed controls that can hold the keyboard focus.
    virtual bool takes_focus() const { return false; }

protected:
    Control(Form& form, std::string name, int index) : form_(&form), name_(std::move(name)), index_(index) {}
    // Loads the form when it is not loaded yet (every property does it first).
    void touch();
    // Windowless: asks the form to draw the control's place again.
    void redraw();
    // Windowed: shows, enables and stacks the window as the state says.
    void sync_window();
    virtual void state_changed() {}

    bool visible_ = true;
    bool enabled_ = true;

private:
    Form* form_;
    std::string name_;
    int index_;
};

// A control with a rectangular place in the form's unit.
class PlacedControl : public Control {
public:
    int left();
    int top();
    int width();
    int height();
    void set_left(int v);
    void set_top(int v);
    void set_width(int v);
    void set_height(int v);
    void move(int left, int top, int width, int height);

    RECT bounds() const override;

protected:
    using Control::Control;
    // The place changed (windowless: the old bounds were already redrawn).
    virtual void place_changed();

    Place place_;
};

// Calls a copy of the handler: the handler may replace itself while it runs.
template <typename F, typename... Args>
void raise(const F& handler, Args&&... args)
{
    if (!handler) return;
    F copy = handler;
    copy(std::forward<Args>(args)...);
}

} // namespace forms
