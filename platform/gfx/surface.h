#pragma once
// A 32-bit pixel buffer (0x00RRGGBB), the thing every window and bitmap draws into.
// It remembers which parts changed, so a host presents only those.
// It holds memory only once drawn on: a surface that is one colour all over (new, or
// filled whole) keeps just that colour, and one showing constant pixels (generated
// pictures) reads them where they are. The first other drawing makes the pixels its own.
// Then it remembers a few large areas nothing has changed since: filling one of them
// with the colour it already has writes nothing (a window's background, erased again).
// Its pixels may live in memory a store provides (a window's buffers shared with the
// display), so that what is drawn is what the display reads, with no copy in between.
#include "gfx/geometry.h"
#include "gfx/region.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace gfx {

using Pixel = std::uint32_t; // 0x00RRGGBB

constexpr Pixel rgb(int r, int g, int b) { return Pixel((r & 255) << 16 | (g & 255) << 8 | (b & 255)); }

// A surface's pixels, row after row, compared by value.
struct PixelView : std::span<const Pixel> {
    using std::span<const Pixel>::span;
    bool operator==(const PixelView& o) const { return std::equal(begin(), end(), o.begin(), o.end()); }
};

// Memory for the pixels of one surface at a time, kept elsewhere. The block the surface
// writes may change between presents: the display may still be reading the one shown.
class PixelStore {
public:
    virtual ~PixelStore() = default;
    // A block of width x height pixels (rows of `width`) that the surface fills whole;
    // nullptr when there is none: the surface keeps its pixels in memory of its own.
    virtual Pixel* allocate(int width, int height) = 0;
    // Asked before the first write after each present: the block to write, either the one
    // handed out last or another the store has made show the same picture. nullptr: the
    // store can keep them no longer (its display went); the surface copies them from the
    // block handed out last, which stays readable until the surface lets the store go.
    virtual Pixel* to_write() = 0;
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0) { resize(width, height, fill); }
    // A copy has its pixels in memory of its own.
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&& other) noexcept { move_from(other); }
    Surface& operator=(Surface&& other) noexcept
    {
        if (this != &other) move_from(other);
        return *this;
    }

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
        if (!writable_) make_writable();
        return data_ + std::size_t(y) * std::size_t(width_);
    }
    const Pixel* row(int y) const
    {
        if (borrowed_) return borrowed_ + std::size_t(y) * std::size_t(width_);
        if (!owned_) take();
        return data_ + std::size_t(y) * std::size_t(width_);
    }
    Pixel at(int x, int y) const { return uniform_ ? *uniform_ : row(y)[x]; }
    void set(int x, int y, Pixel p) { row(y)[x] = p; }
    PixelView pixels() const
    {
        if (!owned_) take();
        return {data_, count()};
    }

    // From now on its pixels live in `store`'s memory; any it has move there at once.
    // Without effect when the store has none to give. Drawing asks the store for its
    // block again after every present (clear_damage()).
    void keep_pixels_in(std::shared_ptr<PixelStore> store);
    const PixelStore* store() const { return store_.get(); }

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
    // The host has presented the surface.
    void clear_damage()
    {
        damage_.clear();
        if (store_) writable_ = false; // the display may be reading the block shown
    }

private:
    std::size_t count() const { return std::size_t(width_) * std::size_t(height_); }
    void take() const;                // makes the pixels its own, from the one colour or the borrowed ones
    void make_writable();             // takes them, or asks the store where to write
    void keep_own();                  // copies them out of the store's memory, which it lets go
    void forget(const Rect& changed); // cuts `changed` out of the untouched areas
    void move_from(Surface& other) noexcept;

    int width_ = 0, height_ = 0;
    // Exactly one of: own pixels (owned_: in pixels_ or the store's memory), one colour
    // (uniform_), borrowed pixels (borrowed_).
    mutable std::vector<Pixel> pixels_;
    mutable Pixel* data_ = nullptr; // the own pixels
    mutable bool owned_ = false;
    mutable bool writable_ = false; // owned_, and the store need not be asked before writing
    mutable std::optional<Pixel> uniform_ = Pixel(0);
    mutable const Pixel* borrowed_ = nullptr;
    mutable std::shared_ptr<PixelStore> store_;
    Region damage_;
    // With pixels of its own: areas (overlapping) still all untouched_colour_.
    mutable std::vector<Rect> untouched_;
    mutable Pixel untouched_colour_ = 0;
};

} // namespace gfx
