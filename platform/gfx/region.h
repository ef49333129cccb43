#pragma once
// A set of pixels kept as disjoint rectangles: clip areas (a window minus its
// children) and damaged areas waiting to be presented.
#include "gfx/geometry.h"

#include <vector>

namespace gfx {

class Region {
public:
    Region() = default;
    explicit Region(const Rect& r) { add(r); }

    void add(const Rect& r); // union
    void subtract(const Rect& r);
    void intersect(const Rect& r);
    void translate(int dx, int dy);
    // Every coordinate times `factor` (logical pixels to device pixels).
    Region scaled(int factor) const;
    void clear() { rects_.clear(); }

    bool empty() const { return rects_.empty(); }
    bool contains(Point p) const;
    Rect bounds() const;
    const std::vector<Rect>& rects() const { return rects_; }

private:
    std::vector<Rect> rects_; // disjoint, none empty
};

} // namespace gfx
