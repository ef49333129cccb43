#pragma once
// Where the parts of a scroll bar lie and which position a thumb place stands for.
// Measured along the bar: 0 is its left (or top) end, `length` its extent; `thickness`
// is its size across.
namespace win32::controls {

struct ScrollRange {
    int min = 0;
    int max = 100;
    unsigned page = 0; // 0: a fixed, square thumb

    // The largest position the bar can take: max - (page - 1) for a proportional thumb.
    int top_position() const;
    int clamp(int pos) const;
};

enum class ScrollPart { None, LineBack, PageBack, Thumb, PageForward, LineForward };

struct ScrollLayout {
    int arrow = 0;                      // each arrow's length
    int shaft_begin = 0, shaft_end = 0; // the shaft between the arrows
    int thumb_begin = 0, thumb_end = 0; // empty when the bar has no thumb
    bool has_thumb() const { return thumb_end > thumb_begin; }
};

ScrollLayout LayoutScroll(int length, int thickness, const ScrollRange& range, int pos);
ScrollPart PartAt(const ScrollLayout& layout, int length, int at);
// The position whose thumb starts at `thumb_begin` (a thumb being dragged), clamped.
int PositionForThumb(const ScrollLayout& layout, const ScrollRange& range, int thumb_begin);

} // namespace win32::controls
