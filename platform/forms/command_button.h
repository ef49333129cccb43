#pragma once
// A push button with a caption, around the window system's "button" control. It takes
// the keyboard focus; Space (the control's own) and Enter press it.
#include "forms/control.h"

namespace forms {

class CommandButton : public PlacedControl {
public:
    CommandButton(Form& form, const CommandButtonDef& def) : PlacedControl(form, def.name, def.index), def_(def)
    {
        reset();
    }

    std::string caption();
    void set_caption(std::string_view caption);
    void set_focus();

    void on_click(Handler handler) { on_click_ = std::move(handler); }

    // ---- The form's side ------------------------------------------------------------------
    void reset() override;
    void attach() override;
    void detach() override { hwnd_ = nullptr; }
    HWND hwnd() const override { return hwnd_; }
    bool takes_focus() const override { return true; }
    void click();

private:
    CommandButtonDef def_;
    std::string caption_;
    HWND hwnd_ = nullptr;
    Handler on_click_;
};

} // namespace forms
