/*
 * Holds a label's properties; the label is drawn by the form rather than by a window of its own.
 * reset copies every value from the definition. Each getter and setter calls touch first, and a
 * setter calls redraw only when the value changes, so setting the current value does nothing.
 * paint draws the background, then the frame, then the text into the form's device context.
 */
#include "forms/label.h"

#include "forms/form.h"

namespace forms {

void Label::reset()
{
    place_ = def_.place;
    caption_ = def_.caption;
    alignment_ = def_.alignment;
    fore_ = def_.fore_color;
    back_ = def_.back_color;
    transparent_ = def_.transparent;
    border_ = def_.border;
    word_wrap_ = def_.word_wrap;
    // A label whose definition has no font of its own takes the form definition's font.
    font_ = def_.font ? *def_.font : form().definition().font;
    visible_ = def_.visible;
    enabled_ = def_.enabled;
}

std::string Label::caption()
{
    touch();
    return caption_;
}

void Label::set_caption(std::string_view caption)
{
    touch();
    if (caption_ == caption) return;
    caption_ = caption;
    redraw();
}

// Each expansion defines a getter and a setter for one field. The setter compares first, so the
// same value causes no redraw; font_bold reaches into font_ the same way.
#define LABEL_PROPERTY(Type, getter, setter, field)                                                                    \
    Type Label::getter()                                                                                               \
    {                                                                                                                  \
        touch();                                                                                                       \
        return field;                                                                                                  \
    }                                                                                                                  \
    void Label::setter(Type value)                                                                                     \
    {                                                                                                                  \
        touch();                                                                                                       \
        if (field == value) return;                                                                                    \
        field = value;                                                                                                 \
        redraw();                                                                                                      \
    }

LABEL_PROPERTY(Alignment, alignment, set_alignment, alignment_)
LABEL_PROPERTY(Color, fore_color, set_fore_color, fore_)
LABEL_PROPERTY(Color, back_color, set_back_color, back_)
LABEL_PROPERTY(bool, transparent, set_transparent, transparent_)
LABEL_PROPERTY(bool, border, set_border, border_)
LABEL_PROPERTY(bool, word_wrap, set_word_wrap, word_wrap_)
LABEL_PROPERTY(bool, font_bold, set_font_bold, font_.bold)
#undef LABEL_PROPERTY

Font Label::font()
{
    touch();
    return font_;
}

void Label::set_font(const Font& font)
{
    touch();
    if (font_ == font) return;
    font_ = font;
    redraw();
}

void Label::click() { raise(on_click_); }

void Label::paint(HDC dc)
{
    RECT r = bounds();
    // A transparent label leaves alone what the form has already painted at its place: the
    // background, the picture and any earlier windowless controls.
    if (!transparent_) {
        HBRUSH brush = CreateSolidBrush(back_.resolve());
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    RECT text = r;
    if (border_) {
        // A one-pixel black frame inside the place; the text keeps clear of it.
        HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        RECT sides[4] = {{r.left, r.top, r.right, r.top + 1},
                         {r.left, r.bottom - 1, r.right, r.bottom},
                         {r.left, r.top, r.left + 1, r.bottom},
                         {r.right - 1, r.top, r.right, r.bottom}};
        for (const RECT& s : sides) FillRect(dc, &s, black);
        // Example: a place of 0,0 to 100,20 draws its text within 1,1 to 99,19.
        text = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    // An empty caption still gets its background and frame.
    if (caption_.empty()) return;
    HGDIOBJ old_font = SelectObject(dc, font_handle(font_));
    SetBkMode(dc, TRANSPARENT);
    // A disabled label ignores its fore colour and uses the system's grey text colour.
    SetTextColor(dc, enabled_ ? fore_.resolve() : GetSysColor(COLOR_GRAYTEXT));
    // DT_NOPREFIX draws an ampersand as itself rather than underlining the next character. Without
    // word wrap the caption stays on a single line.
    UINT format = DT_NOPREFIX | (word_wrap_ ? DT_WORDBREAK : DT_SINGLELINE);
    if (alignment_ == Alignment::Center) format |= DT_CENTER;
    if (alignment_ == Alignment::Right) format |= DT_RIGHT;
    DrawTextA(dc, caption_.c_str(), -1, &text, format);
    // The previous font goes back into the shared device context, so the next control drawn starts
    // with it.
    SelectObject(dc, old_font);
}

} // namespace forms
