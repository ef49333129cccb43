/*
 * Keeps a Region's rectangles disjoint and non-empty through union, difference and intersection,
 * with append_difference splitting a rectangle around a cut into at most four bands. add subtracts
 * each held rectangle from the new one in turn and appends what remains; subtract swaps each held
 * rectangle for its leftover bands. Rectangles are never merged back, so their count can grow with
 * each call.
 */
#include "gfx/region.h"

namespace gfx {

namespace {

// Appends the parts of `r` that lie outside `cut` (at most four bands).
void append_difference(std::vector<Rect>& out, const Rect& r, const Rect& cut)
{
    Rect i = r.intersected(cut);
    if (i.empty()) {
        out.push_back(r);
        return;
    }
    // Top and bottom bands take r's full width and the side bands only the cut's rows, so none
    // overlap; r {0,0,10,10} minus {3,3,5,5} gives {0,0,10,3}, {0,5,10,10}, {0,3,3,5} and
    // {5,3,10,5}.
    if (r.top < i.top) out.push_back({r.left, r.top, r.right, i.top});
    if (i.bottom < r.bottom) out.push_back({r.left, i.bottom, r.right, r.bottom});
    if (r.left < i.left) out.push_back({r.left, i.top, i.left, i.bottom});
    if (i.right < r.right) out.push_back({i.right, i.top, r.right, i.bottom});
}

} // namespace

void Region::add(const Rect& r)
{
    if (r.empty()) return;
    // Keep only the parts of r that are not covered yet, so the rectangles stay disjoint.
    std::vector<Rect> pieces{r};
    for (const Rect& have : rects_) {
        std::vector<Rect> next;
        for (const Rect& p : pieces) append_difference(next, p, have);
        pieces.swap(next);
        // r is already wholly covered, so nothing is added.
        if (pieces.empty()) return;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::subtract(const Rect& r)
{
    if (r.empty()) return;
    std::vector<Rect> next;
    next.reserve(rects_.size() + 4);
    for (const Rect& have : rects_) append_difference(next, have, r);
    rects_.swap(next);
}

void Region::intersect(const Rect& r)
{
    std::vector<Rect> next;
    for (const Rect& have : rects_) {
        Rect i = have.intersected(r);
        if (!i.empty()) next.push_back(i);
    }
    rects_.swap(next);
}

void Region::translate(int dx, int dy)
{
    for (Rect& r : rects_) r = r.translated(dx, dy);
}

// A positive factor keeps the rectangles disjoint and non-empty.
Region Region::scaled(int factor) const
{
    Region out = *this;
    if (factor != 1)
        for (Rect& r : out.rects_) r = {r.left * factor, r.top * factor, r.right * factor, r.bottom * factor};
    return out;
}

bool Region::contains(Point p) const
{
    for (const Rect& r : rects_)
        if (r.contains(p)) return true;
    return false;
}

Rect Region::bounds() const
{
    Rect b;
    for (const Rect& r : rects_) b = b.united(r);
    return b;
}

} // namespace gfx
