#pragma once
// A button drawn from pictures: normal, disabled and pressed, each from the button's top
// left corner (a picture may be larger than the button; what lies outside is cut off).
// While the pointer rests on it the button shows its tooltip. It never takes the
// keyboard focus: clicks of the mouse press it.
#include "forms/control.h"

namespace forms {

class PictureButton : public PlacedControl {
public:
    PictureButton(Form& form, const PictureButtonDef& def) : PlacedControl(form, def.name, def.index), def_(def)
    {
        reset();
    }
    ~PictureButton() override;

    std::string tooltip();
    void set_tooltip(std::string_view text);
    bool pressed() const { return pressed_; }

    void on_click(Handler handler) { on_click_ = std::move(handler); }

    // ---- The form's side ------------------------------------------------------------------
    void reset() override;
    void attach() override;
    void detach() override;
    HWND hwnd() const override { return hwnd_; }

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    LRESULT handle(UINT msg, WPARAM wparam, LPARAM lparam);
    void state_changed() override;
    void paint();
    void set_pressed(bool pressed);
    void hover_tick();
    void leave();
    bool pointer_inside();

    PictureButtonDef def_;
    std::string tooltip_;
    HWND hwnd_ = nullptr;
    bool pressed_ = false;
    bool tracking_ = false; // the left button went down on it and is held
    bool hovering_ = false;
    bool tip_done_ = false; // shown or cancelled by a click: not again until the pointer leaves
    DWORD hover_since_ = 0;
    Handler on_click_;
};

} // namespace forms
