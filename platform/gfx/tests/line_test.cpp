// Lines: their end points, their widths, and clipping.
#include "gfx/line.h"

#include <gtest/gtest.h>

#include <vector>

namespace gfx {
namespace {

// Surfaces here start at 0, so white marks exactly what was drawn.
constexpr Pixel kInk = 0xFFFFFF;

std::vector<Point> inked(const Surface& s)
{
    std::vector<Point> out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.at(x, y) == kInk) out.push_back({x, y});
    return out;
}

TEST(Lines, ThinLinesLeaveOutTheirEndPoint)
{
    struct Case {
        Point a, b;
        int pixels;
    };
    // {0,0} to {10,4} steps along x, one pixel per column 0..9. The vertical case covers rows
    // 1..8, and each diagonal covers 8 pixels.
    const Case cases[] = {{{2, 5}, {12, 5}, 10}, {{12, 5}, {2, 5}, 10}, {{4, 1}, {4, 9}, 8},
                          {{1, 1}, {9, 9}, 8},   {{9, 1}, {1, 9}, 8},   {{0, 0}, {10, 4}, 10}};
    for (const Case& c : cases) {
        Surface s(16, 16);
        draw_thin_line(s, Region(s.bounds()), c.a, c.b, kInk);
        std::vector<Point> px = inked(s);
        EXPECT_EQ(int(px.size()), c.pixels) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
        EXPECT_EQ(s.at(c.a.x, c.a.y), kInk);
        // The start point is drawn and the end point is not.
        EXPECT_NE(s.at(c.b.x, c.b.y), kInk);
    }
}

TEST(Lines, WideHorizontalAndVerticalLinesAreExactlyTheirWidth)
{
    for (int width : {2, 3, 4, 5}) {
        Surface h(40, 20), v(20, 40);
        draw_wide_line(h, Region(h.bounds()), {10, 10}, {30, 10}, width, kInk);
        draw_wide_line(v, Region(v.bounds()), {10, 10}, {10, 30}, width, kInk);
        // Columns near either end are skipped, so only the straight middle is measured.
        for (int x = 12; x < 29; ++x) {
            int rows = 0;
            for (int y = 0; y < 20; ++y) rows += h.at(x, y) == kInk;
            ASSERT_EQ(rows, width) << "width " << width << " column " << x;
        }
        for (int y = 12; y < 29; ++y) {
            int cols = 0;
            for (int x = 0; x < 20; ++x) cols += v.at(x, y) == kInk;
            ASSERT_EQ(cols, width) << "width " << width << " row " << y;
        }
        // The two are the same shape turned a quarter.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(h.at(x, y), v.at(y, x));
    }
}

TEST(Lines, WideDiagonalLineIsUnbrokenAndSymmetric)
{
    Surface s(40, 40);
    draw_wide_line(s, Region(s.bounds()), {5, 30}, {33, 8}, 3, kInk);
    Surface back(40, 40);
    draw_wide_line(back, Region(back.bounds()), {33, 8}, {5, 30}, 3, kInk);
    // Swapping the ends gives the same pixels.
    EXPECT_EQ(s.pixels(), back.pixels());
    // Every row between the ends has a run of at least two pixels.
    for (int y = 8; y <= 30; ++y) {
        int n = 0;
        for (int x = 0; x < 40; ++x) n += s.at(x, y) == kInk;
        EXPECT_GE(n, 2) << y;
    }
    // Both end points are covered (round ends).
    EXPECT_EQ(s.at(5, 30), kInk);
    EXPECT_EQ(s.at(33, 8), kInk);
}

TEST(Lines, ClippedAndOffSurfaceLinesAreSafe)
{
    Surface s(10, 10);
    Region clip(Rect{0, 0, 5, 10});
    draw_wide_line(s, clip, {-100, -50}, {200, 60}, 3, kInk);
    draw_thin_line(s, clip, {-100, 3}, {200, 9}, kInk);
    for (Point p : inked(s)) EXPECT_LT(p.x, 5);
    EXPECT_FALSE(inked(s).empty());
    // End points far outside cost no more than the visible part, and stay exact.
    Surface t(10, 10);
    // Ends two billion away must still give exactly the 10 pixels of the diagonal.
    draw_thin_line(t, Region(t.bounds()), {-2000000000, -2000000000}, {2000000000, 2000000000}, kInk);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t.at(i, i), kInk) << i;
    EXPECT_EQ(inked(t).size(), 10u);
    Surface u(10, 10);
    draw_wide_line(u, Region(u.bounds()), {-2147483647, 5}, {2147483647, 5}, 3, kInk);
    // The line crosses the whole surface three rows thick: 3 x 10 = 30 pixels.
    EXPECT_EQ(inked(u).size(), 30u);
}

} // namespace
} // namespace gfx
