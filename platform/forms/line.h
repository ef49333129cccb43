#pragma once
// A straight line the form draws itself, with a pen of its width and colour.
#include "forms/control.h"

namespace forms {

class Line : public Control {
public:
    Line(Form& form, const LineDef& def) : Control(form, def.name, def.index), def_(def) { reset(); }

    int x1();
    int y1();
    int x2();
    int y2();
    void set_x1(int v);
    void set_y1(int v);
    void set_x2(int v);
    void set_y2(int v);
    int border_width();
    void set_border_width(int pixels);
    Color border_color();
    void set_border_color(Color color);

    // ---- The form's side ------------------------------------------------------------------
    bool windowless() const override { return true; }
    void reset() override;
    RECT bounds() const override;
    void paint(HDC dc) override;

private:
    void change(int& field, int value);

    LineDef def_;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int width_ = 1;
    Color color_;
};

} // namespace forms
