#pragma once
// Painting into a surface through a clip region (surface coordinates). Every call
// marks what it changed as damage on the target surface.
#include "gfx/region.h"
#include "gfx/surface.h"

#include <cstdint>
#include <optional>

namespace gfx {

// An 8x8 two-colour pattern: bit 7 of row y is pixel (0, y); a set bit is the pattern colour.
struct Pattern {
    std::uint8_t rows[8] = {};
    bool bit(int x, int y) const { return (rows[y & 7] >> (7 - (x & 7))) & 1; }
};

void fill_rect(Surface& dst, const Region& clip, const Rect& r, Pixel color);

// Tiles `pattern` over r with its pixel (0, 0) at `phase` (the alignment point), each pattern
// pixel `scale` device pixels square. Set bits get `color`; clear bits get `background`, or
// stay untouched without one.
void fill_pattern(Surface& dst, const Region& clip, const Rect& r, const Pattern& pattern, Point phase, Pixel color,
                  std::optional<Pixel> background, int scale = 1);

// Copies src's rectangle `from` to dst with its top left corner at `to`. Parts outside
// either surface are skipped; dst and src may be the same surface, overlapping.
void blit(Surface& dst, const Region& clip, Point to, const Surface& src, const Rect& from);

// Copies src's rectangle `from` onto dst's rectangle `to` of another size, each destination
// pixel taking the source pixel under its top left corner (nearest neighbour: a whole-number
// enlargement repeats every source pixel). Parts outside either surface are skipped.
void blit_scaled(Surface& dst, const Region& clip, const Rect& to, const Surface& src, const Rect& from);

// Inverts every colour bit of r (selection and focus marks).
void invert_rect(Surface& dst, const Region& clip, const Rect& r);

// Single pixel, when it lies in the clip.
void plot(Surface& dst, const Region& clip, Point p, Pixel color);

} // namespace gfx
