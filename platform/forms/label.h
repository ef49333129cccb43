#pragma once
// A label: text the form draws itself, in its place in the stacking order, so a
// transparent label shows whatever lies behind it (a caption over a coloured bar).
#include "forms/control.h"

namespace forms {

class Label : public PlacedControl {
public:
    Label(Form& form, const LabelDef& def) : PlacedControl(form, def.name, def.index), def_(def) { reset(); }

    std::string caption();
    void set_caption(std::string_view caption);
    Alignment alignment();
    void set_alignment(Alignment alignment);
    Color fore_color();
    void set_fore_color(Color color);
    Color back_color();
    void set_back_color(Color color);
    bool transparent();
    void set_transparent(bool transparent);
    bool border();
    void set_border(bool border);
    bool word_wrap();
    void set_word_wrap(bool wrap);
    Font font();
    void set_font(const Font& font);
    bool font_bold();
    void set_font_bold(bool bold);

    void on_click(Handler handler) { on_click_ = std::move(handler); }

    // ---- The form's side ------------------------------------------------------------------
    bool windowless() const override { return true; }
    void reset() override;
    void paint(HDC dc) override;
    void click();

private:
    LabelDef def_;
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    Color fore_, back_;
    bool transparent_ = false, border_ = false, word_wrap_ = true;
    Font font_;
    Handler on_click_;
};

} // namespace forms
