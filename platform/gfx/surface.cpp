/*
 * A Surface's pixels are in one of three states: a single uniform_ colour with no memory,
 * borrowed_ pixels it only reads, or owned pixels in pixels_ or in a PixelStore block, with data_
 * pointing at whichever holds them. take turns the first two into owned memory, make_writable lets
 * owned pixels be written through the store or a private copy, and keep_pixels_in moves owned
 * pixels into or out of a store. damage_ gathers changed areas, while untouched_ lists rectangles
 * still holding untouched_colour_ since the last fill or take, which fill_rect skips; damage trims
 * that list through forget.
 */
#include "gfx/surface.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace gfx {

// The copy holds owned pixels in its own pixels_ without the store, so it is writable whenever it
// owns; a borrowed surface keeps pointing at the same pixels.
Surface::Surface(const Surface& other)
    : width_(other.width_), height_(other.height_), owned_(other.owned_), writable_(other.owned_),
      uniform_(other.uniform_), borrowed_(other.borrowed_), damage_(other.damage_), untouched_(other.untouched_),
      untouched_colour_(other.untouched_colour_)
{
    if (owned_) {
        pixels_.assign(other.data_, other.data_ + count());
        data_ = pixels_.data();
    }
}

Surface& Surface::operator=(const Surface& other)
{
    // Builds a full copy first, then assigns it as a temporary.
    if (this != &other) *this = Surface(other);
    return *this;
}

void Surface::move_from(Surface& other) noexcept
{
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_); // the block moves with it: data_ stays good
    data_ = std::exchange(other.data_, nullptr);
    owned_ = std::exchange(other.owned_, false);
    writable_ = std::exchange(other.writable_, false);
    uniform_ = std::exchange(other.uniform_, Pixel(0));
    borrowed_ = std::exchange(other.borrowed_, nullptr);
    store_ = std::move(other.store_);
    damage_ = std::move(other.damage_);
    untouched_ = std::move(other.untouched_);
    untouched_colour_ = other.untouched_colour_;
    // The moved-from surface reports no damage and no untouched areas.
    other.damage_.clear();
    other.untouched_.clear();
}

Surface Surface::borrowing(int width, int height, const Pixel* pixels)
{
    Surface s(width, height);
    // Null pixels or a zero size leave the surface as the constructor made it.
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
    // Swapping with an empty vector releases the memory, which clear alone would keep.
    std::vector<Pixel>().swap(pixels_);
    data_ = nullptr;
    owned_ = false;
    writable_ = false;
    uniform_ = fill;
    borrowed_ = nullptr;
    damage_all();
}

void Surface::fill(Pixel color)
{
    if (owned_) {
        // Owned pixels are written in place; otherwise the surface becomes one colour with no
        // memory and stops borrowing.
        if (!writable_) make_writable();
        std::fill_n(data_, count(), color);
    } else {
        uniform_ = color;
        borrowed_ = nullptr;
    }
    damage_all();
    // The whole owned surface now holds one colour, so all of it is untouched again.
    if (owned_ && !bounds().empty()) {
        untouched_.assign(1, bounds());
        untouched_colour_ = color;
    }
}

bool Surface::untouched(const Rect& r, Pixel color) const
{
    // True only when r lies inside a single recorded rectangle; an r spread over two returns
    // false.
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

// Prefers a store block and falls back to pixels_, dropping the store. Borrowed content is
// unknown, so it records no untouched area; a 4x3 uniform red surface without a store gets 12 red
// pixels and its whole bounds as untouched red.
void Surface::take() const
{
    const std::size_t n = count();
    const Pixel colour = uniform_.value_or(0);
    Pixel* block = store_ && n > 0 ? store_->allocate(width_, height_) : nullptr;
    if (block && borrowed_)
        std::copy_n(borrowed_, n, block);
    else if (block)
        std::fill_n(block, n, colour);
    else if (borrowed_)
        pixels_.assign(borrowed_, borrowed_ + n);
    else
        pixels_.assign(n, colour);
    if (!block) {
        store_.reset();
        block = pixels_.data();
    }
    data_ = block;
    untouched_.clear();
    if (!borrowed_) {
        untouched_colour_ = colour;
        if (n > 0) untouched_.assign(1, bounds());
    }
    owned_ = true;
    writable_ = true;
    uniform_.reset();
    borrowed_ = nullptr;
}

void Surface::make_writable()
{
    if (!owned_) {
        take();
        return;
    }
    // Without a block from the store, the pixels are copied into pixels_ and the store let go.
    if (Pixel* block = store_ ? store_->to_write() : nullptr)
        data_ = block;
    else
        keep_own();
    writable_ = true;
}

void Surface::keep_own()
{
    if (store_ && owned_) {
        pixels_.assign(data_, data_ + count()); // before the store goes with its memory
        data_ = pixels_.data();
    }
    store_.reset();
}

void Surface::keep_pixels_in(std::shared_ptr<PixelStore> store)
{
    // The same store again changes nothing.
    if (store == store_) return;
    keep_own();
    store_ = std::move(store);
    if (!owned_ || !store_) return;
    // A surface with no pixels gets no block; when allocation fails the store is dropped and the
    // pixels stay in pixels_.
    Pixel* block = count() > 0 ? store_->allocate(width_, height_) : nullptr;
    if (!block) {
        store_.reset();
        return;
    }
    std::copy_n(data_, count(), block);
    std::vector<Pixel>().swap(pixels_);
    data_ = block;
    writable_ = true;
}

void Surface::damage(const Rect& r)
{
    constexpr std::size_t kMaxPieces = 32;
    // Untouched areas shrink by the full r, before it is clipped for damage.
    if (!untouched_.empty()) forget(r);
    damage_.add(r.intersected(bounds()));
    // Past 32 pieces the damage becomes its bounding box: 33 scattered single pixels become one
    // rectangle around them all.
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
    // Largest first, ties ordered by position so the same input always keeps the same rectangles.
    // Untouched {0,0,100,100} hit by {10,10,20,20} yields {20,0,100,100} and {0,20,100,100} at
    // 8000 pixels each, ahead of the two 1000-pixel sides.
    std::sort(kept.begin(), kept.end(), [&](const Rect& a, const Rect& b) {
        if (area(a) != area(b)) return area(a) > area(b);
        return std::tie(a.top, a.left, a.bottom, a.right) < std::tie(b.top, b.left, b.bottom, b.right);
    });
    untouched_.clear();
    for (const Rect& r : kept) {
        if (untouched_.size() == kKept) break;
        bool inside_another = false;
        // A candidate lying wholly inside one already kept adds nothing.
        for (const Rect& k : untouched_) inside_another = inside_another || k.intersected(r) == r;
        if (!inside_another) untouched_.push_back(r);
    }
}

} // namespace gfx
