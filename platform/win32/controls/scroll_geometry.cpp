/*
 * Computes a scroll bar's geometry along its length from a position range. There is an arrow at
 * each end, a shaft between them, and a thumb sized by the page and placed by a rounded linear
 * mapping of the position. PartAt classifies a point against that layout, and PositionForThumb
 * inverts the placement so a dragged thumb maps back to a position. Sums that can exceed int are
 * done in 64 bits.
 */
#include "win32/controls/scroll_geometry.h"

#include <algorithm>
#include <cstdint>

namespace win32::controls {

namespace {

constexpr int kMinThumb = 8;

std::int64_t span(const ScrollRange& r) { return std::int64_t(r.max) - r.min + 1; }

} // namespace

int ScrollRange::top_position() const
{
    // The highest position a page's top can take is max - (page - 1), never below min: 0..99 with
    // page 10 gives 90. An empty or inverted range gives min.
    if (max <= min) return min;
    std::int64_t top = std::int64_t(max) - std::max<std::int64_t>(std::int64_t(page) - 1, 0);
    return int(std::max<std::int64_t>(top, min));
}

int ScrollRange::clamp(int pos) const { return std::clamp(pos, min, top_position()); }

ScrollLayout LayoutScroll(int length, int thickness, const ScrollRange& range, int pos)
{
    ScrollLayout l;
    length = std::max(length, 0);
    // Each arrow is as long as the bar is thick but at most half the length, so the shaft is never
    // negative.
    l.arrow = std::min(std::max(thickness, 0), length / 2);
    l.shaft_begin = l.arrow;
    l.shaft_end = length - l.arrow;
    const int shaft = l.shaft_end - l.shaft_begin;
    if (range.max <= range.min || range.top_position() <= range.min) return l; // nothing to scroll

    int thumb = thickness;
    if (range.page > 0) {
        // The thumb is the shaft's share of page over the span, at least kMinThumb: a 68-pixel
        // shaft with page 10 of 100 gives 6, raised to 8. With no page, the thumb is as long as
        // the bar is thick.
        std::int64_t proportional = std::int64_t(shaft) * range.page / span(range);
        thumb = int(std::clamp<std::int64_t>(proportional, kMinThumb, shaft));
    }
    if (thumb > shaft || shaft <= 0) return l;
    const std::int64_t travel = shaft - thumb;
    const std::int64_t steps = std::int64_t(range.top_position()) - range.min;
    const std::int64_t offset = (std::int64_t(range.clamp(pos)) - range.min) * travel;
    // Positions map linearly onto the thumb's travel, rounded to nearest: travel 60, steps 90 and
    // pos 45 give (2700 + 45) / 90 = 30.
    l.thumb_begin = l.shaft_begin + int((offset + steps / 2) / steps);
    l.thumb_end = l.thumb_begin + thumb;
    return l;
}

ScrollPart PartAt(const ScrollLayout& l, int length, int at)
{
    if (at < 0 || at >= length) return ScrollPart::None;
    if (at < l.shaft_begin) return ScrollPart::LineBack;
    if (at >= l.shaft_end) return ScrollPart::LineForward;
    if (!l.has_thumb()) return ScrollPart::None;
    if (at < l.thumb_begin) return ScrollPart::PageBack;
    if (at >= l.thumb_end) return ScrollPart::PageForward;
    return ScrollPart::Thumb;
}

int PositionForThumb(const ScrollLayout& l, const ScrollRange& range, int thumb_begin)
{
    const std::int64_t travel = (l.shaft_end - l.shaft_begin) - (l.thumb_end - l.thumb_begin);
    if (travel <= 0) return range.min;
    const std::int64_t steps = std::int64_t(range.top_position()) - range.min;
    const std::int64_t offset = std::clamp<std::int64_t>(thumb_begin - l.shaft_begin, 0, travel);
    // The inverse, also rounded: offset 30 gives (2700 + 30) / 60 = 45, so a thumb left where
    // LayoutScroll put it keeps its position.
    return range.clamp(int(range.min + (offset * steps + travel / 2) / travel));
}

} // namespace win32::controls
