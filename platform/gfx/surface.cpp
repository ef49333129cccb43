#include "gfx/surface.h"

namespace gfx {

void Surface::resize(int width, int height, Pixel fill)
{
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(std::size_t(width_) * std::size_t(height_), fill);
    damage_all();
}

void Surface::damage(const Rect& r)
{
    constexpr std::size_t kMaxPieces = 32;
    damage_.add(r.intersected(bounds()));
    if (damage_.rects().size() > kMaxPieces) {
        Rect all = damage_.bounds();
        damage_.clear();
        damage_.add(all);
    }
}

} // namespace gfx
