#include "gfx/surface.h"

#include <algorithm>
#include <tuple>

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
    if (owned_ && !bounds().empty()) {
        untouched_.assign(1, bounds());
        untouched_colour_ = color;
    }
}

bool Surface::untouched(const Rect& r, Pixel color) const
{
    if (untouched_colour_ != color) return false;
    for (const Rect& u : untouched_)
        if (u.intersected(r) == r) return true;
    return false;
}

Region Surface::touched_parts(const Rect& r, Pixel color) const
{
    Region parts(r);
    if (untouched_colour_ == color)
        for (const Rect& u : untouched_) parts.subtract(u);
    return parts;
}

void Surface::take() const
{
    const std::size_t count = std::size_t(width_) * std::size_t(height_);
    untouched_.clear();
    if (borrowed_) {
        pixels_.assign(borrowed_, borrowed_ + count);
    } else {
        untouched_colour_ = uniform_.value_or(0);
        pixels_.assign(count, untouched_colour_);
        if (count > 0) untouched_.assign(1, bounds());
    }
    owned_ = true;
    uniform_.reset();
    borrowed_ = nullptr;
}

void Surface::damage(const Rect& r)
{
    constexpr std::size_t kMaxPieces = 32;
    if (!untouched_.empty()) forget(r);
    damage_.add(r.intersected(bounds()));
    if (damage_.rects().size() > kMaxPieces) {
        Rect all = damage_.bounds();
        damage_.clear();
        damage_.add(all);
    }
}

void Surface::forget(const Rect& changed)
{
    // What stays of an area beside the change: its four largest rectangles, which may
    // overlap. A few of the largest are kept; dropping one only costs a needless fill.
    constexpr std::size_t kKept = 8;
    // Most drawing lands where something was drawn before.
    if (std::none_of(untouched_.begin(), untouched_.end(),
                     [&](const Rect& u) { return !u.intersected(changed).empty(); }))
        return;
    std::vector<Rect> kept;
    for (const Rect& u : untouched_) {
        const Rect hit = u.intersected(changed);
        if (hit.empty()) {
            kept.push_back(u);
            continue;
        }
        for (const Rect& side : {Rect{u.left, u.top, hit.left, u.bottom}, Rect{hit.right, u.top, u.right, u.bottom},
                                 Rect{u.left, u.top, u.right, hit.top}, Rect{u.left, hit.bottom, u.right, u.bottom}})
            if (!side.empty()) kept.push_back(side);
    }
    auto area = [](const Rect& r) { return (long long)r.width() * r.height(); };
    std::sort(kept.begin(), kept.end(), [&](const Rect& a, const Rect& b) {
        if (area(a) != area(b)) return area(a) > area(b);
        return std::tie(a.top, a.left, a.bottom, a.right) < std::tie(b.top, b.left, b.bottom, b.right);
    });
    untouched_.clear();
    for (const Rect& r : kept) {
        if (untouched_.size() == kKept) break;
        bool inside_another = false;
        for (const Rect& k : untouched_) inside_another = inside_another || k.intersected(r) == r;
        if (!inside_another) untouched_.push_back(r);
    }
}

} // namespace gfx
