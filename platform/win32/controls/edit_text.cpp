/*
 * A UTF-32 string with an anchor index and a caret index, the selection running between them.
 * Every edit goes through replace_selection; erase_back and erase_forward first widen an empty
 * selection by one character. Every caret movement ends in move_to, which clamps to the text
 * length.
 */
#include "win32/controls/edit_text.h"

#include <algorithm>

namespace win32::controls {

namespace {

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0; }

} // namespace

void EditText::set_text(std::u32string text)
{
    text_ = std::move(text);
    anchor_ = caret_ = 0;
}

bool EditText::replace_selection(std::u32string_view s, bool* truncated)
{
    if (std::size_t line_end = s.find_first_of(U"\r\n"); line_end != std::u32string_view::npos)
        s = s.substr(0, line_end);
    // Example: limit 5 and "abcd" with "bc" selected give kept 2 and room 3; inserting "xyzw" sets
    // truncated and yields "axyzd" with the caret at 4.
    const std::size_t kept = text_.size() - (end() - start());
    const std::size_t room = limit_ > kept ? limit_ - kept : 0;
    if (truncated) *truncated = s.size() > room;
    s = s.substr(0, std::min(s.size(), room));
    // An empty insertion over no selection changes nothing and returns false.
    if (s.empty() && !has_selection()) return false;
    const std::size_t at = start();
    text_.replace(at, end() - at, s);
    anchor_ = caret_ = at + s.size();
    return true;
}

bool EditText::erase_back()
{
    if (!has_selection()) {
        if (caret_ == 0) return false;
        anchor_ = caret_ - 1;
    }
    return replace_selection(U"");
}

bool EditText::erase_forward()
{
    if (!has_selection()) {
        if (caret_ >= text_.size()) return false;
        anchor_ = caret_ + 1;
    }
    return replace_selection(U"");
}

void EditText::move_to(std::size_t pos, bool extend)
{
    caret_ = std::min(pos, text_.size());
    if (!extend) anchor_ = caret_;
}

void EditText::step(int direction, bool by_word, bool extend)
{
    // Ctrl+arrow still moves by word from the caret even when text is selected.
    if (!extend && has_selection() && !by_word) {
        move_to(direction < 0 ? start() : end(), false);
        return;
    }
    std::size_t pos = caret_;
    if (by_word)
        pos = direction < 0 ? word_left(pos) : word_right(pos);
    else if (direction < 0)
        pos = pos > 0 ? pos - 1 : 0;
    else
        pos = pos + 1;
    move_to(pos, extend);
}

void EditText::select(long long from, long long to)
{
    const auto clamp = [&](long long v) {
        // Negative or too-large positions mean the end: select(2, -1) on five characters gives
        // anchor 2 and caret 5.
        return v < 0 || std::size_t(v) > text_.size() ? text_.size() : std::size_t(v);
    };
    if (from < 0) {
        anchor_ = caret_;
        return;
    }
    anchor_ = clamp(from);
    caret_ = clamp(to);
}

void EditText::select_word_at(std::size_t pos)
{
    pos = std::min(pos, text_.size());
    // "ab cd" with pos 2 selects "ab", because text_[2] is a space; pos 3 selects "cd".
    std::size_t b = pos, e = pos;
    while (b > 0 && !is_space(text_[b - 1])) --b;
    while (e < text_.size() && !is_space(text_[e])) ++e;
    anchor_ = b;
    caret_ = e;
}

// Skips any spaces before pos, then the word before them, landing on that word's first character.
std::size_t EditText::word_left(std::size_t pos) const
{
    while (pos > 0 && is_space(text_[pos - 1])) --pos;
    while (pos > 0 && !is_space(text_[pos - 1])) --pos;
    return pos;
}

// Skips the rest of the current word, then the spaces after it, landing on the next word's start.
std::size_t EditText::word_right(std::size_t pos) const
{
    while (pos < text_.size() && !is_space(text_[pos])) ++pos;
    while (pos < text_.size() && is_space(text_[pos])) ++pos;
    return pos;
}

} // namespace win32::controls
