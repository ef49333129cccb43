/*
 * Holds a line's end points, pen width and colour; the line is drawn by the form into its device
 * context. The end points are converted with the form's to_pixels both for painting and for
 * bounds.
 */
#include "forms/line.h"

#include "forms/form.h"

#include <algorithm>

namespace forms {

void Line::reset()
{
    x1_ = def_.x1;
    y1_ = def_.y1;
    x2_ = def_.x2;
    y2_ = def_.y2;
    // A width below 1, including zero or a negative width, becomes 1.
    width_ = std::max(1, def_.border_width);
    color_ = def_.border_color;
    visible_ = def_.visible;
    enabled_ = true;
}

void Line::change(int& field, int value)
{
    touch();
    if (field == value) return;
    // Redraw runs once with the old value and once with the new, so that a repaint based on the
    // bounds covers both where the line was and where it now lies.
    redraw();
    field = value;
    redraw();
}

int Line::x1()
{
    touch();
    return x1_;
}
int Line::y1()
{
    touch();
    return y1_;
}
int Line::x2()
{
    touch();
    return x2_;
}
int Line::y2()
{
    touch();
    return y2_;
}
void Line::set_x1(int v) { change(x1_, v); }
void Line::set_y1(int v) { change(y1_, v); }
void Line::set_x2(int v) { change(x2_, v); }
void Line::set_y2(int v) { change(y2_, v); }

int Line::border_width()
{
    touch();
    return width_;
}

void Line::set_border_width(int pixels) { change(width_, std::max(1, pixels)); }

Color Line::border_color()
{
    touch();
    return color_;
}

void Line::set_border_color(Color color)
{
    touch();
    if (color_ == color) return;
    color_ = color;
    redraw();
}

RECT Line::bounds() const
{
    const Form& f = form();
    int ax = f.to_pixels(x1_), ay = f.to_pixels(y1_), bx = f.to_pixels(x2_), by = f.to_pixels(y2_);
    // Example: width 5 gives pad 3, and ends at x 10 and 40 give left 7 and right 44; the extra 1
    // is there because right is exclusive.
    int pad = width_ / 2 + 1; // round ends reach half the width past the end points
    return RECT{std::min(ax, bx) - pad, std::min(ay, by) - pad, std::max(ax, bx) + pad + 1, std::max(ay, by) + pad + 1};
}

void Line::paint(HDC dc)
{
    const Form& f = form();
    HPEN pen = CreatePen(PS_SOLID, width_, color_.resolve());
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, f.to_pixels(x1_), f.to_pixels(y1_), nullptr);
    LineTo(dc, f.to_pixels(x2_), f.to_pixels(y2_));
    SelectObject(dc, old);
    DeleteObject(pen);
}

} // namespace forms
