// DrawTextA: text formatted in a rectangle: alignment, line and word breaks, tab
// expansion, '&' mnemonics, clipping.
#include "win32/gdi/dc.h"
#include "win32/gdi/font.h"

#include "gfx/paint.h"
#include "text/utf8.h"

#include <algorithm>
#include <vector>

using namespace win32::gdi;

namespace {

// The text after '&' handling: chars is what gets laid out and drawn, and marked holds indices
// into chars (not into the input), in increasing order, one per character to underline.
struct Text {
    std::u32string chars;
    std::vector<std::size_t> marked; // positions of mnemonic characters, underlined
};

// A half-open range [begin, end) of Text::chars, with its width in logical pixels as Layout::width
// measures it from the line's start.
struct Line {
    std::size_t begin = 0, end = 0;
    int width = 0;
};

// "&x" marks x, "&&" is one '&', a lone '&' at the end disappears.
Text strip_prefixes(const std::u32string& in, bool show_marks)
{
    // Example: "a&&b&c&" gives chars "a&bc" with marked {3}. The "&&" keeps one '&', 'c' lands at
    // index 3, and the trailing '&' is dropped by the break.
    Text t;
    t.chars.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != U'&') {
            t.chars.push_back(in[i]);
            continue;
        }
        if (++i >= in.size()) break;
        // With show_marks false (DT_HIDEPREFIX) the '&' is still removed, but no underline
        // position is recorded.
        if (in[i] != U'&' && show_marks) t.marked.push_back(t.chars.size());
        t.chars.push_back(in[i]);
    }
    return t;
}

// Measures the stripped characters and breaks them into lines. It holds references to the font and
// to chars, so it must not outlive either; DrawTextA keeps both alive for the whole call. tab_ is
// the tab stop spacing of 8 average character widths, or 0 without DT_EXPANDTABS, when a tab costs
// the font's advance like any character.
class Layout {
public:
    Layout(text::Font& font, const std::u32string& chars, UINT format)
        : font_(font), chars_(chars),
          tab_((format & DT_EXPANDTABS) ? 8 * std::max(1, font.metrics().ave_char_width) : 0)
    {
    }

    // Width of chars [begin, end) starting at a line's start (tab stops count from there).
    int width(std::size_t begin, std::size_t end) const
    {
        int x = 0;
        for (std::size_t i = begin; i < end; ++i) x = step(x, chars_[i]);
        return x;
    }

    int step(int x, char32_t c) const
    {
        // A tab jumps to the next multiple of tab_ past x, even when x already sits on a stop.
        // With tab_ = 56, x = 56 goes to 112 and x = 30 goes to 56.
        if (c == U'\t' && tab_ > 0) return (x / tab_ + 1) * tab_;
        return x + font_.advance(c);
    }

    // DT_SINGLELINE yields one line holding everything, break characters included. Otherwise each
    // '\n', '\r' or "\r\n" ends a paragraph, which gives one line, or as many as wrap makes with
    // DT_WORDBREAK. Empty text still yields one empty line, so it takes one line's height.
    std::vector<Line> lines(UINT format, int max_width) const
    {
        std::vector<Line> out;
        if (format & DT_SINGLELINE) {
            out.push_back({0, chars_.size(), width(0, chars_.size())});
            return out;
        }
        std::size_t start = 0;
        while (true) {
            std::size_t stop = start;
            while (stop < chars_.size() && chars_[stop] != U'\n' && chars_[stop] != U'\r') ++stop;
            if (format & DT_WORDBREAK)
                wrap(start, stop, max_width, out);
            else
                out.push_back({start, stop, width(start, stop)});
            // A break as the last character still starts another, empty paragraph on the next
            // pass, so "ab\n" gives two lines.
            if (stop >= chars_.size()) break;
            // "\r\n" is one break.
            start = stop + ((chars_[stop] == U'\r' && stop + 1 < chars_.size() && chars_[stop + 1] == U'\n') ? 2 : 1);
        }
        return out;
    }

private:
    // Greedy breaking between words; blanks at a break vanish. A word wider than the
    // rectangle keeps a line of its own and is clipped.
    void wrap(std::size_t begin, std::size_t end, int max_width, std::vector<Line>& out) const
    {
        // line_end only ever moves to the end of a word, so blanks after the last word of a line
        // are left out of its range and width.
        std::size_t line_begin = begin, line_end = begin; // blanks before the first word stay
        bool has_word = false;
        std::size_t i = begin;
        while (i < end) {
            while (i < end && chars_[i] == U' ') ++i;
            const std::size_t word = i;
            while (i < end && chars_[i] != U' ') ++i;
            // A paragraph of only blanks ends here with no word and yields one empty line at
            // begin.
            if (word == i) break; // only blanks remain
            // Breaks only when the line already holds a word and adding this one, with the blanks
            // between, would exceed max_width. With 10-pixel characters and max_width 50, "aa bb"
            // measures 50 and fits. "aa bb cc" measures 80, so the line ends after "bb" and "cc"
            // starts the next.
            if (has_word && width(line_begin, i) > max_width) {
                out.push_back({line_begin, line_end, width(line_begin, line_end)});
                // The next line starts at the word itself, so the blanks before it vanish with the
                // break.
                line_begin = word;
            }
            line_end = i;
            has_word = true;
        }
        out.push_back({line_begin, line_end, width(line_begin, line_end)});
    }

    text::Font& font_;
    const std::u32string& chars_;
    int tab_;
};

} // namespace

// Returns 0 when the context, rectangle or font face is missing, or when text is null with a
// nonzero length. Otherwise it returns a height in logical pixels, even when nothing is painted
// because there is no canvas or the clip is empty.
int DrawTextA(HDC hdc, LPCSTR text, int length, LPRECT rect, UINT format)
{
    DC* dc = LookupDC(hdc);
    if (!dc || !rect || !dc->font || !dc->font->face || (!text && length != 0)) return 0;
    text::Font& font = *dc->font->face;
    // A negative length means a NUL-terminated string; null text with length 0 is an empty string.
    const std::string_view bytes = !text        ? std::string_view()
                                   : length < 0 ? std::string_view(text)
                                                : std::string_view(text, std::size_t(length));
    const std::u32string decoded = text::decode_utf8(bytes);
    // DT_NOPREFIX keeps every '&' as text and marks nothing.
    const Text t = (format & DT_NOPREFIX) ? Text{decoded, {}} : strip_prefixes(decoded, !(format & DT_HIDEPREFIX));

    const Layout layout(font, t.chars, format);
    const std::vector<Line> lines = layout.lines(format, rect->right - rect->left);
    const text::FontMetrics& m = font.metrics();
    const int line_height = m.height + ((format & DT_EXTERNALLEADING) ? m.external_leading : 0);
    const int total = line_height * int(lines.size());

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }

    int y = rect->top;
    // Vertical placement applies only to a single line; multi-line text always starts at the top.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect->top + (rect->bottom - rect->top - line_height) / 2;
        else if (format & DT_BOTTOM)
            y = rect->bottom - line_height;
    }
    // With single-line centring or bottom alignment the result is the line's bottom relative to
    // rect->top. Top 0, bottom 40 and line height 16 centre at y = 12 and return 28.
    const int result =
        (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? y + line_height - rect->top : total;

    Canvas canvas = CanvasOf(*dc);
    if (!canvas) return result;
    // Unless DT_NOCLIP, drawing is also held to the rectangle, converted to surface pixels to
    // match the canvas clip.
    if (!(format & DT_NOCLIP)) canvas.clip.intersect(canvas.to_surface(ToRect(*rect)));
    if (canvas.clip.empty()) return result;
    const gfx::Pixel ink = ToPixel(dc->text_color);

    for (const Line& line : lines) {
        int x = rect->left;
        // Each line is aligned on its own width. Centring halves the leftover with integer
        // division, so a 45-wide line in 100 gets 27 pixels on the left and 28 on the right.
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - line.width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - line.width;
        // An opaque background covers only the line's cell, not the whole rectangle.
        if (dc->bk_mode == OPAQUE)
            gfx::fill_rect(*canvas.surface, canvas.clip,
                           canvas.to_surface(gfx::Rect::from_size(x, y, line.width, line_height)),
                           ToPixel(dc->bk_color));
        // Runs between tabs are drawn where the tab stops put them.
        int pen = 0;
        std::size_t run = line.begin;
        // The loop runs one step past line.end so the last run after the final tab, or the whole
        // line when there is none, is drawn too. Between runs pen moves to the next stop through
        // the same step Layout measured with, so alignment and marks agree with the drawing.
        for (std::size_t i = line.begin; i <= line.end; ++i) {
            if (i < line.end && t.chars[i] != U'\t') continue;
            std::u32string_view piece(t.chars.data() + run, i - run);
            pen += DrawRun(canvas, *dc->font, {x + pen, y}, piece, ink);
            if (i < line.end) pen = layout.step(pen, U'\t');
            run = i + 1;
        }
        // A mark's x is the measured width from the line start to it. The range test skips marks
        // that belong to other lines.
        for (std::size_t mark : t.marked) {
            if (mark < line.begin || mark >= line.end) continue;
            const int mx = layout.width(line.begin, mark);
            gfx::fill_rect(*canvas.surface, canvas.clip,
                           canvas.to_surface(font.underline_rect(x + mx, font.advance(t.chars[mark]), y)), ink);
        }
        y += line_height;
    }
    return result;
}
