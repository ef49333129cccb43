// Fills, patterns and blits: what they touch, and the damage they report.
#include "gfx/paint.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

constexpr Pixel kBack = 0x101010, kInk = 0xFF0000;

// Surface where pixel (x, y) has its own value, so any misplaced copy shows.
Surface numbered(int w, int h)
{
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set(x, y, Pixel(y * 1000 + x));
    return s;
}

TEST(Paint, FillTouchesOnlyTheClipAndMarksDamage)
{
    Surface s(20, 10, kBack);
    s.clear_damage();
    Region clip(Rect{0, 0, 20, 10});
    clip.subtract({5, 2, 8, 6}); // a child window's hole
    fill_rect(s, clip, {-5, 1, 12, 7}, kInk);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x < 12 && y >= 1 && y < 7 && !(x >= 5 && x < 8 && y >= 2 && y < 6);
            ASSERT_EQ(s.at(x, y), inside ? kInk : kBack) << x << "," << y;
        }
    EXPECT_EQ(s.damaged().bounds(), (Rect{0, 1, 12, 7}));
    EXPECT_FALSE(s.damaged().contains({6, 3}));
}

TEST(Paint, PatternIsAnchoredAtItsPhaseAndGapsAreOptional)
{
    Pattern dot{{0x80, 0, 0, 0, 0, 0, 0, 0}}; // one pixel at (0, 0) of every 8 x 8 tile
    Surface s(20, 20, kBack);
    const Region all(s.bounds());
    fill_pattern(s, all, {0, 0, 20, 10}, dot, {3, 5}, kInk, std::nullopt);
    fill_pattern(s, all, {0, 10, 20, 20}, dot, {3, 5}, kInk, Pixel(0x00FF00));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool on = ((x - 3) & 7) == 0 && ((y - 5) & 7) == 0;
            const Pixel gap = y < 10 ? kBack : 0x00FF00;
            ASSERT_EQ(s.at(x, y), on ? kInk : gap) << x << "," << y;
        }
}

TEST(Paint, BlitWithinOneSurfaceIsOverlapSafeInEveryDirection)
{
    for (Point shift : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}, Point{3, 2}, Point{-2, -3}}) {
        Surface s = numbered(12, 9);
        const Surface before = s;
        Region clip(s.bounds());
        clip.subtract({0, 4, 3, 6}); // several clip rectangles, to catch piece-by-piece corruption
        const Rect from{2, 2, 9, 7};
        blit(s, clip, {from.left + shift.x, from.top + shift.y}, s, from);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool target = Rect(from.translated(shift.x, shift.y)).contains({x, y}) && clip.contains({x, y});
                const Pixel want = target ? before.at(x - shift.x, y - shift.y) : before.at(x, y);
                ASSERT_EQ(s.at(x, y), want) << "shift " << shift.x << "," << shift.y << " at " << x << "," << y;
            }
    }
}

TEST(Paint, BlitSkipsWhatLiesOutsideEitherSurface)
{
    Surface src = numbered(5, 5);
    Surface dst(6, 6, kBack);
    // Source rectangle starts above and left of the source; destination runs off the right.
    blit(dst, Region(dst.bounds()), {3, 1}, src, {-1, -1, 4, 4});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const int sx = x - 3 - 1, sy = y - 1 - 1; // dst (3,1) is src (-1,-1)
            const bool copied = sx >= 0 && sy >= 0 && sx < 4 && sy < 4 && x < 6;
            ASSERT_EQ(dst.at(x, y), copied ? src.at(sx, sy) : kBack) << x << "," << y;
        }
}

TEST(Paint, ManyScatteredDamagePiecesFoldIntoTheirBounds)
{
    Surface s(200, 200);
    s.clear_damage();
    for (int i = 0; i < 100; ++i) s.damage(Rect::from_size(i * 2, i * 2, 1, 1));
    EXPECT_LE(s.damaged().rects().size(), 33u);
    EXPECT_EQ(s.damaged().bounds(), (Rect{0, 0, 199, 199}));
}

} // namespace
} // namespace gfx
