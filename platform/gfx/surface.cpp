#include "gfx/surface.h"

#include <algorithm>

namespace gfx {

Surface Surface::borrowing(int width, int height, const Pixel* pixels)
{
    Surface s(width, height);
    if (pixels && s.width_ > 0 && s.height_ > 0) {
        s.uniform_.reset();
        s.borrowed_ = pixels;
    }
    return s;
}

void Surface::resize(int width, int height, Pixel fill)
{
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_ = {};
    owned_ = false;
    uniform_ = fill;
    borrowed_ = nullptr;
    damage_all();
}

void Surface::fill(Pixel color)
{
    if (owned_) {
        std::fill(pixels_.begin(), pixels_.end(), color);
    } else {
        uniform_ = color;
        borrowed_ = nullptr;
    }
    damage_all();
}

void Surface::take() const
{
    const std::size_t count = std::size_t(width_) * std::size_t(height_);
    if (borrowed_)
        pixels_.assign(borrowed_, borrowed_ + count);
    else
        pixels_.assign(count, uniform_.value_or(0));
    owned_ = true;
    uniform_.reset();
    borrowed_ = nullptr;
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
