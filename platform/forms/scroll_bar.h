#pragma once
// A vertical scroll bar around the window system's "scrollbar" control. Change runs when
// the value changes, by the arrows, the page areas, the end of a thumb drag or the
// program (before the setter returns); Scroll runs while the thumb is dragged.
#include "forms/control.h"

namespace forms {

class VScrollBar : public PlacedControl {
public:
    VScrollBar(Form& form, const VScrollBarDef& def) : PlacedControl(form, def.name, def.index), def_(def) { reset(); }

    int value();
    // Kept within min and max.
    void set_value(int value);
    int min();
    void set_min(int v);
    int max();
    void set_max(int v);
    int small_change();
    void set_small_change(int v);
    int large_change();
    void set_large_change(int v);

    void on_change(Handler handler) { on_change_ = std::move(handler); }
    void on_scroll(Handler handler) { on_scroll_ = std::move(handler); }

    // ---- The form's side ------------------------------------------------------------------
    void reset() override;
    void attach() override;
    void detach() override { hwnd_ = nullptr; }
    HWND hwnd() const override { return hwnd_; }
    // WM_VSCROLL from the control.
    void scrolled(int code, int position);

private:
    void apply_range();
    void change_to(int value);

    VScrollBarDef def_;
    int value_ = 0, min_ = 0, max_ = 0, small_ = 1, large_ = 1;
    int value_before_drag_ = 0;
    bool dragging_ = false;
    HWND hwnd_ = nullptr;
    Handler on_change_, on_scroll_;
};

} // namespace forms
