#pragma once
// The text of a single-line edit box and its selection, in code points: what typing,
// the editing keys and the EM_ messages do to it, without any drawing.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace win32::controls {

class EditText {
public:
    static constexpr std::size_t kLargestLimit = 0x7FFFFFFE;

    const std::u32string& text() const { return text_; }
    std::size_t size() const { return text_.size(); }
    // The selection is [start, end); the caret stands at one of its ends.
    std::size_t start() const { return std::min(anchor_, caret_); }
    std::size_t end() const { return std::max(anchor_, caret_); }
    std::size_t caret() const { return caret_; }
    bool has_selection() const { return anchor_ != caret_; }

    std::size_t limit() const { return limit_; }
    void set_limit(std::size_t limit) { limit_ = limit == 0 ? kLargestLimit : std::min(limit, kLargestLimit); }

    // Replaces everything, whatever the limit; the caret goes to the start.
    void set_text(std::u32string text);

    // Replaces the selection with as much of `s` as the limit leaves room for (nothing of
    // it after a line break). `truncated`: some of `s` did not fit. True when the text changed.
    bool replace_selection(std::u32string_view s, bool* truncated = nullptr);
    // Backspace and Delete: the selection, or one character before / after the caret.
    bool erase_back();
    bool erase_forward();

    // Moves the caret; with `extend` the other end of the selection stays put.
    void move_to(std::size_t pos, bool extend);
    // The caret one step (or one word) left or right; without `extend` a selection
    // collapses to its nearer end first.
    void step(int direction, bool by_word, bool extend);
    // EM_SETSEL: anchor and caret, each clamped; -1 as `from` clears the selection at the caret,
    // -1 as `to` (or any value past the end) means the end.
    void select(long long from, long long to);
    void select_all() { select(0, -1); }
    void select_word_at(std::size_t pos);

private:
    std::size_t word_left(std::size_t pos) const;
    std::size_t word_right(std::size_t pos) const;

    std::u32string text_;
    std::size_t anchor_ = 0, caret_ = 0;
    std::size_t limit_ = kLargestLimit;
};

} // namespace win32::controls
