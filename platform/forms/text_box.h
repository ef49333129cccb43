#pragma once
// A single-line text box around the window system's "edit" control.
//
// Change runs for every change of the text, typed or set by the program, and only when
// the text really changes; a text set by the program raises it before the setter returns.
// KeyDown gets the key code and the Shift (1), Ctrl (2) and Alt (4) mask; setting the
// code to 0 keeps the key from the box. KeyPress gets the typed character's code in code
// page 1250: the handler may replace it, 0 discards it; a character without a code in
// that page never reaches the box.
#include "forms/control.h"

namespace forms {

using KeyDownHandler = std::function<void(int& key_code, int shift)>;
using KeyPressHandler = std::function<void(int& key_ascii)>;

class TextBox : public PlacedControl {
public:
    TextBox(Form& form, const TextBoxDef& def) : PlacedControl(form, def.name, def.index), def_(def) { reset(); }
    ~TextBox() override;

    std::string text();
    void set_text(std::string_view text);
    int max_length();
    void set_max_length(int characters);
    // Selection in characters.
    int sel_start();
    void set_sel_start(int start);
    int sel_length();
    void set_sel_length(int length);
    Color fore_color();
    void set_fore_color(Color color);
    Color back_color();
    void set_back_color(Color color);
    Font font();
    void set_font(const Font& font);
    Alignment alignment() const { return def_.alignment; } // fixed by the definition
    // Gives the box the keyboard focus (GotFocus runs before it returns); nothing
    // happens while the box or its form cannot take the focus.
    void set_focus();

    void on_change(Handler handler) { on_change_ = std::move(handler); }
    void on_got_focus(Handler handler) { on_got_focus_ = std::move(handler); }
    void on_lost_focus(Handler handler) { on_lost_focus_ = std::move(handler); }
    void on_key_down(KeyDownHandler handler) { on_key_down_ = std::move(handler); }
    void on_key_press(KeyPressHandler handler) { on_key_press_ = std::move(handler); }

    // ---- The form's side ------------------------------------------------------------------
    void reset() override;
    void attach() override;
    void detach() override;
    HWND hwnd() const override { return hwnd_; }
    bool takes_focus() const override { return true; }
    // The edit control says its text changed.
    void text_changed();
    // WM_CTLCOLOREDIT: the colours to draw with.
    HBRUSH colors(HDC dc);

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    LRESULT handle(UINT msg, WPARAM wparam, LPARAM lparam);
    std::pair<int, int> selection();
    void select(int start, int end);

    TextBoxDef def_;
    std::string text_;
    int max_length_ = 0;
    Color fore_, back_;
    Font font_;
    HWND hwnd_ = nullptr;
    WNDPROC base_proc_ = nullptr;
    HBRUSH brush_ = nullptr;
    COLORREF brush_color_ = 0;

    Handler on_change_, on_got_focus_, on_lost_focus_;
    KeyDownHandler on_key_down_;
    KeyPressHandler on_key_press_;
};

} // namespace forms
