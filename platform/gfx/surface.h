#pragma once
// A 32-bit pixel buffer (0x00RRGGBB), the thing every window and bitmap draws into.
// It remembers which parts changed, so a host presents only those.
#include "gfx/geometry.h"
#include "gfx/region.h"

#include <cstdint>
#include <vector>

namespace gfx {

using Pixel = std::uint32_t; // 0x00RRGGBB

constexpr Pixel rgb(int r, int g, int b) { return Pixel((r & 255) << 16 | (g & 255) << 8 | (b & 255)); }

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0) { resize(width, height, fill); }

    void resize(int width, int height, Pixel fill = 0);
    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    Pixel* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    Pixel at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, Pixel p) { row(y)[x] = p; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    // Damage: what changed since the host last presented this surface.
    // Many scattered pieces (memory bitmaps are drawn on a lot and never presented) are
    // folded into their bounding box, so marking stays cheap.
    void damage(const Rect& r);
    void damage_all() { damage_.clear(); damage_.add(bounds()); }
    const Region& damaged() const { return damage_; }
    void clear_damage() { damage_.clear(); }

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
    Region damage_;
};

} // namespace gfx
