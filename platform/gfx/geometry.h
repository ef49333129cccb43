/*
 * Plain value types for pixel coordinates, sizes and rectangles, with the clipping and bounding
 * operations that drawing code builds on.
 */
#pragma once
// Integer pixel geometry. Rectangles are half-open: right and bottom edges are exclusive.
#include <algorithm>

namespace gfx {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(Size, Size) = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    static Rect from_size(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // A zero or negative width or height makes a rectangle empty; for example, {5,0,5,10} is
    // empty.
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect intersected(const Rect& o) const
    {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        // Every empty intersection becomes the all-zero Rect, so callers can test it with empty()
        // whatever the inputs were.
        return r.empty() ? Rect{} : r;
    }
    Rect united(const Rect& o) const
    {
        // Empty rectangles are ignored rather than stretching the union toward their coordinates;
        // for example, {0,0,0,0} united with {10,10,20,20} gives {10,10,20,20}.
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace gfx
