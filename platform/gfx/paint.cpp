#include "gfx/paint.h"

#include "gfx/grid.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gfx {

namespace {

// Calls f(rect) for every piece of r inside both the clip and the surface.
template <typename F>
void for_each_piece(const Surface& dst, const Region& clip, const Rect& r, F&& f)
{
    const Rect target = r.intersected(dst.bounds());
    if (target.empty()) return;
    for (const Rect& c : clip.rects()) {
        Rect piece = target.intersected(c);
        if (!piece.empty()) f(piece);
    }
}

// Whether r and the clip together take in every pixel of the surface.
bool covers_all(const Surface& dst, const Region& clip, const Rect& r)
{
    const Rect all = dst.bounds();
    if (all.empty() || r.intersected(all) != all) return false;
    long long area = 0; // the clip's rectangles are disjoint
    for (const Rect& c : clip.rects()) {
        const Rect piece = c.intersected(all);
        area += (long long)piece.width() * piece.height();
    }
    return area == (long long)all.width() * all.height();
}

} // namespace

void fill_rect(Surface& dst, const Region& clip, const Rect& r, Pixel color)
{
    if (dst.uniform() == color) return; // nothing would change, and no memory is needed
    if (covers_all(dst, clip, r)) {
        dst.fill(color); // one colour needs no memory in a surface that has none yet
        return;
    }
    for_each_piece(dst, clip, r, [&](const Rect& p) {
        if (dst.untouched(p, color)) return; // a background erased again
        const Region parts = dst.touched_parts(p, color);
        for (const Rect& part : parts.rects()) {
            for (int y = part.top; y < part.bottom; ++y)
                std::fill(dst.row_to_draw(y) + part.left, dst.row_to_draw(y) + part.right, color);
            dst.damage(part);
        }
    });
}

void fill_pattern(Surface& dst, const Region& clip, const Rect& r, const Pattern& pattern, Point phase, Pixel color,
                  std::optional<Pixel> background, int scale)
{
    scale = std::max(scale, 1);
    for_each_piece(dst, clip, r, [&](const Rect& p) {
        for (int y = p.top; y < p.bottom; ++y) {
            const std::uint8_t bits = pattern.rows[floor_div(y - phase.y, scale) & 7];
            Pixel* row = dst.row_to_draw(y);
            for (int x = p.left; x < p.right; ++x) {
                if ((bits >> (7 - (floor_div(x - phase.x, scale) & 7))) & 1)
                    row[x] = color;
                else if (background)
                    row[x] = *background;
            }
        }
        dst.damage(p);
    });
}

void blit(Surface& dst, const Region& clip, Point to, const Surface& src, const Rect& from)
{
    // Trim the source rectangle to the source surface, moving the destination along.
    Rect s = from.intersected(src.bounds());
    if (s.empty()) return;
    const int dx = to.x - from.left, dy = to.y - from.top;
    const Rect d = s.translated(dx, dy);

    // Copying within one surface: take the source first so no piece reads pixels an
    // earlier piece has already overwritten.
    const Surface* source = &src;
    Surface copy;
    int sx0 = 0, sy0 = 0; // where `s` starts in *source
    if (&src == &dst && !d.intersected(s).empty()) {
        copy.resize(s.width(), s.height());
        for (int y = 0; y < s.height(); ++y)
            std::memcpy(copy.row(y), src.row(s.top + y) + s.left, std::size_t(s.width()) * sizeof(Pixel));
        source = &copy;
    } else {
        sx0 = s.left;
        sy0 = s.top;
    }

    for_each_piece(dst, clip, d, [&](const Rect& p) {
        for (int y = p.top; y < p.bottom; ++y) {
            const Pixel* from_row = source->row(y - d.top + sy0) + (p.left - d.left + sx0);
            std::memmove(dst.row_to_draw(y) + p.left, from_row, std::size_t(p.width()) * sizeof(Pixel));
        }
        dst.damage(p);
    });
}

void blit_scaled(Surface& dst, const Region& clip, const Rect& to, const Surface& src, const Rect& from)
{
    if (to.empty() || from.empty()) return;
    if (to.width() == from.width() && to.height() == from.height()) {
        blit(dst, clip, {to.left, to.top}, src, from);
        return;
    }
    // Destination pixel (x, y) shows the source pixel at from + (x - to) * from / to.
    auto source_x = [&](int x) { return from.left + int((long long)(x - to.left) * from.width() / to.width()); };
    auto source_y = [&](int y) { return from.top + int((long long)(y - to.top) * from.height() / to.height()); };
    const Rect inside = src.bounds();
    for_each_piece(dst, clip, to, [&](const Rect& p) {
        bool any = false;
        for (int y = p.top; y < p.bottom; ++y) {
            const int sy = source_y(y);
            if (sy < inside.top || sy >= inside.bottom) continue;
            const Pixel* from_row = src.row(sy);
            Pixel* row = dst.row_to_draw(y);
            for (int x = p.left; x < p.right; ++x) {
                const int sx = source_x(x);
                if (sx >= inside.left && sx < inside.right) row[x] = from_row[sx];
            }
            any = true;
        }
        if (any) dst.damage(p);
    });
}

void invert_rect(Surface& dst, const Region& clip, const Rect& r)
{
    for_each_piece(dst, clip, r, [&](const Rect& p) {
        for (int y = p.top; y < p.bottom; ++y)
            for (Pixel* px = dst.row_to_draw(y) + p.left; px != dst.row_to_draw(y) + p.right; ++px) *px ^= 0x00FFFFFF;
        dst.damage(p);
    });
}

void plot(Surface& dst, const Region& clip, Point p, Pixel color)
{
    if (!dst.bounds().contains(p) || !clip.contains(p)) return;
    dst.row_to_draw(p.y)[p.x] = color;
    dst.damage({p.x, p.y, p.x + 1, p.y + 1});
}

} // namespace gfx
