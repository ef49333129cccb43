#pragma once
// A 32-bit pixel buffer (0x00RRGGBB), the thing every window and bitmap draws into.
// It remembers which parts changed, so a host presents only those.
// It holds memory only once drawn on: a surface that is one colour all over (new, or
// filled whole) keeps just that colour, and one showing constant pixels (generated
// pictures) reads them where they are. The first other drawing makes the pixels its own.
// Then it remembers a few large areas nothing has changed since: filling one of them
// with the colour it already has writes nothing (a window's background, erased again).
#include "gfx/geometry.h"
#include "gfx/region.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace gfx {

using Pixel = std::uint32_t; // 0x00RRGGBB

constexpr Pixel rgb(int r, int g, int b) { return Pixel((r & 255) << 16 | (g & 255) << 8 | (b & 255)); }

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0) { resize(width, height, fill); }

    // A surface showing width x height 0x00RRGGBB pixels that stay where they are for the
    // whole program; they are copied only if something draws on the surface.
    static Surface borrowing(int width, int height, const Pixel* pixels);

    void resize(int width, int height, Pixel fill = 0);
    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    // Writing through row() or set() may change any pixel: the untouched areas are forgotten.
    Pixel* row(int y)
    {
        untouched_.clear();
        return row_to_draw(y);
    }
    // For drawing operations that report every pixel they change through damage().
    Pixel* row_to_draw(int y)
    {
        if (!owned_) take();
        return pixels_.data() + std::size_t(y) * std::size_t(width_);
    }
    const Pixel* row(int y) const
    {
        if (borrowed_) return borrowed_ + std::size_t(y) * std::size_t(width_);
        if (!owned_) take();
        return pixels_.data() + std::size_t(y) * std::size_t(width_);
    }
    Pixel at(int x, int y) const { return uniform_ ? *uniform_ : row(y)[x]; }
    void set(int x, int y, Pixel p) { row(y)[x] = p; }
    const std::vector<Pixel>& pixels() const
    {
        if (!owned_) take();
        return pixels_;
    }

    // The colour of every pixel while the surface holds no pixels of its own.
    std::optional<Pixel> uniform() const { return uniform_; }
    // Every pixel `color`: without memory unless the surface already has its own pixels.
    void fill(Pixel color);
    // Whether every pixel of r is `color` because nothing has changed it since the surface
    // was one colour (false when it cannot tell).
    bool untouched(const Rect& r, Pixel color) const;
    // The parts of r that may not be `color`.
    Region touched_parts(const Rect& r, Pixel color) const;

    // Damage: what changed since the host last presented this surface.
    // Many scattered pieces (memory bitmaps are drawn on a lot and never presented) are
    // folded into their bounding box, so marking stays cheap.
    void damage(const Rect& r);
    void damage_all()
    {
        damage_.clear();
        damage_.add(bounds());
        untouched_.clear();
    }
    const Region& damaged() const { return damage_; }
    void clear_damage() { damage_.clear(); }

private:
    void take() const;                // makes the pixels its own, from the one colour or the borrowed ones
    void forget(const Rect& changed); // cuts `changed` out of the untouched areas

    int width_ = 0, height_ = 0;
    // Exactly one of: own pixels (owned_), one colour (uniform_), borrowed pixels (borrowed_).
    mutable std::vector<Pixel> pixels_;
    mutable bool owned_ = false;
    mutable std::optional<Pixel> uniform_ = Pixel(0);
    mutable const Pixel* borrowed_ = nullptr;
    Region damage_;
    // With pixels of its own: areas (overlapping) still all untouched_colour_.
    mutable std::vector<Rect> untouched_;
    mutable Pixel untouched_colour_ = 0;
};

} // namespace gfx
