// Surfaces: one colour without memory until drawn in part, borrowed and stored pixels.
#include "gfx/paint.h"
#include "gfx/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <random>

namespace gfx {
namespace {

constexpr Pixel kFace = 0xC0C0C0, kInk = 0x0000FF;

// A store that hands out a new block, showing the same picture, at every write after a
// present, as a window does whose compositor still holds the frame shown. It keeps every
// block it has handed out, so that one written once shown can be seen.
struct Blocks : PixelStore {
    Pixel* allocate(int width, int height) override
    {
        ++allocations;
        return hand_out(std::vector<Pixel>(std::size_t(width) * std::size_t(height), 0xBAD));
    }
    Pixel* to_write() override
    {
        ++asked;
        return gone ? nullptr : hand_out(blocks.back());
    }
    Pixel* hand_out(std::vector<Pixel> block)
    {
        blocks.push_back(std::move(block));
        return blocks.back().data();
    }
    std::deque<std::vector<Pixel>> blocks;
    int allocations = 0, asked = 0;
    bool gone = false; // its display went
};

// What a host does with a window's surface: shows its pixels and clears the damage.
struct Shown {
    explicit Shown(Surface& s) : at(s.pixels().data()), pixels(s.pixels().begin(), s.pixels().end())
    {
        s.clear_damage();
    }
    bool unchanged() const { return std::equal(pixels.begin(), pixels.end(), at); }
    const Pixel* at;
    std::vector<Pixel> pixels;
};

void expect_all(const Surface& s, Pixel (*expected)(int x, int y))
{
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) ASSERT_EQ(s.row(y)[x], expected(x, y)) << x << "," << y;
}

TEST(Surface, StaysOneColourWithoutMemoryUntilDrawnInPart)
{
    Surface s(300, 200, kFace);
    EXPECT_EQ(s.uniform(), kFace);
    EXPECT_EQ(s.at(299, 199), kFace);

    // Whole fills, also through a clip made of several pieces, only change the colour.
    Region pieces(Rect{0, 0, 300, 100});
    pieces.add({0, 100, 300, 200});
    s.clear_damage();
    fill_rect(s, pieces, {-10, -10, 400, 400}, kInk);
    EXPECT_EQ(s.uniform(), kInk);
    EXPECT_EQ(s.damaged().bounds(), s.bounds());
    // Part of it filled in the colour it has: nothing changes, so nothing is made.
    fill_rect(s, Region(s.bounds()), {5, 5, 50, 50}, kInk);
    EXPECT_EQ(s.uniform(), kInk);

    // A clip with a hole is not the whole surface.
    Region holed(s.bounds());
    holed.subtract({10, 10, 20, 20});
    fill_rect(s, holed, s.bounds(), kFace);
    EXPECT_FALSE(s.uniform());
    expect_all(s, [](int x, int y) { return x >= 10 && x < 20 && y >= 10 && y < 20 ? kInk : kFace; });

    // Once it has pixels, a whole fill writes them: pointers into the surface stay good.
    Pixel* first = s.row(0);
    fill_rect(s, Region(s.bounds()), s.bounds(), kInk);
    EXPECT_EQ(s.row(0), first);
    EXPECT_EQ(first[0], kInk);
    EXPECT_EQ(s.at(15, 15), kInk);
}

TEST(Surface, OneColourSurfacesGetTheirPixelsOnAnyWriteOrRead)
{
    Surface a(4, 3, kFace);
    a.set(1, 2, kInk);
    expect_all(a, [](int x, int y) { return x == 1 && y == 2 ? kInk : kFace; });

    const Surface b(4, 3, kFace);
    EXPECT_EQ(b.pixels(), std::vector<Pixel>(12, kFace));

    Surface c(4, 3, kFace);
    c.resize(2, 2, kInk);
    EXPECT_EQ(c.uniform(), kInk);
    EXPECT_EQ(c.pixels(), std::vector<Pixel>(4, kInk));
}

TEST(Surface, BorrowedPixelsAreReadWhereTheyAreAndCopiedOnWrite)
{
    static const Pixel picture[6] = {1, 2, 3, 4, 5, 6};
    const Surface shown = Surface::borrowing(3, 2, picture);
    EXPECT_EQ(shown.row(1), picture + 3);
    EXPECT_FALSE(shown.uniform());

    Surface drawn = shown; // a bitmap made from the picture
    drawn.set(0, 0, kInk);
    EXPECT_EQ(picture[0], 1u);
    EXPECT_EQ(shown.at(0, 0), 1u);
    EXPECT_EQ(drawn.pixels(), (std::vector<Pixel>{kInk, 2, 3, 4, 5, 6}));

    Surface blitted(3, 2, 0);
    blit(blitted, Region(blitted.bounds()), {0, 0}, shown, shown.bounds());
    EXPECT_EQ(blitted.pixels(), (std::vector<Pixel>{1, 2, 3, 4, 5, 6}));

    Surface refilled = shown;
    fill_rect(refilled, Region(refilled.bounds()), refilled.bounds(), kInk);
    EXPECT_EQ(refilled.uniform(), kInk);
    EXPECT_EQ(shown.at(2, 1), 6u);
}

TEST(Surface, FillingAnUntouchedAreaInItsColourWritesNothing)
{
    Surface s(100, 80, kFace);
    const Region all(s.bounds());
    fill_rect(s, all, {10, 10, 20, 20}, kInk); // the surface takes pixels of its own
    s.clear_damage();

    fill_rect(s, all, {30, 0, 100, 80}, kFace); // a background erased again
    EXPECT_TRUE(s.damaged().empty());

    // Over what was drawn, only that part is written.
    fill_rect(s, all, {0, 0, 50, 50}, kFace);
    EXPECT_EQ(s.damaged().bounds(), (Rect{10, 10, 20, 20}));
    expect_all(s, [](int, int) { return kFace; });

    // A pixel written directly may be anything: the next fill writes everywhere.
    s.set(60, 60, kInk);
    s.clear_damage();
    fill_rect(s, all, {50, 50, 70, 70}, kFace);
    EXPECT_EQ(s.damaged().bounds(), (Rect{50, 50, 70, 70}));
    EXPECT_EQ(s.at(60, 60), kFace);
}

// Any mix of drawing gives the same pixels as on a surface that remembers nothing.
TEST(Surface, SkippedFillsNeverChangeWhatIsDrawn)
{
    const Pixel colours[] = {kFace, kInk, 0xFFFFFF};
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        auto rect = [&] {
            const int x = pick(60) - 5, y = pick(40) - 5;
            return Rect{x, y, x + pick(40), y + pick(30)};
        };
        Surface kept(48, 32, kFace), forgetful(48, 32, kFace), stored(48, 32, kFace);
        auto store = std::make_shared<Blocks>();
        stored.keep_pixels_in(store);
        std::optional<Shown> shown;
        for (int step = 0; step < 60; ++step) {
            const int kind = pick(8);
            const Rect r = rect();
            const Pixel c = colours[pick(3)];
            const Point at{pick(48), pick(32)};
            const Rect hole = rect();
            const int asked = store->asked;
            for (Surface* s : {&kept, &forgetful, &stored}) {
                Region clip(s->bounds());
                if (kind % 2) clip.subtract(hole);
                switch (kind) {
                case 0:
                case 1:
                case 2: fill_rect(*s, clip, r, c); break;
                case 3: invert_rect(*s, clip, r); break;
                case 4: plot(*s, clip, at, c); break;
                case 5: blit(*s, clip, at, *s, r); break;
                case 6: s->set(at.x, at.y, c); break;
                case 7: s->fill(c); break;
                }
            }
            forgetful.row(0); // forgets its untouched areas
            ASSERT_EQ(kept.pixels(), forgetful.pixels()) << "seed " << seed << ", step " << step;
            // Presented after every step: what was shown is never written, and the store is
            // asked once at most.
            ASSERT_EQ(stored.pixels(), kept.pixels()) << "seed " << seed << ", step " << step;
            ASSERT_TRUE(!shown || shown->unchanged()) << "seed " << seed << ", step " << step;
            ASSERT_LE(store->asked - asked, 1);
            shown.emplace(stored);
        }
    }
}

TEST(Surface, PixelsInAStoreMoveToAnotherBlockAtTheFirstWriteAfterAPresent)
{
    auto store = std::make_shared<Blocks>();
    Surface s(4, 3, kFace);
    s.keep_pixels_in(store);
    EXPECT_EQ(store->allocations, 0); // one colour: no pixels to keep
    s.set(1, 1, kInk);
    ASSERT_EQ(store->allocations, 1);
    EXPECT_EQ(s.pixels().data(), store->blocks.back().data());
    s.set(2, 1, kInk); // not presented yet: the same block
    EXPECT_EQ(store->asked, 0);

    Shown shown(s);
    EXPECT_EQ(s.at(1, 1), kInk); // reading asks nothing,
    const Surface copy = s;      // nor does copying: a copy has pixels of its own
    EXPECT_EQ(copy.store(), nullptr);
    EXPECT_EQ(store->asked, 0);
    s.set(0, 0, kInk);
    s.row(2)[3] = kInk;
    EXPECT_EQ(store->asked, 1);
    EXPECT_TRUE(shown.unchanged());
    EXPECT_EQ(s.pixels(),
              (std::vector<Pixel>{kInk, kFace, kFace, kFace, kFace, kInk, kInk, kFace, kFace, kFace, kFace, kInk}));
    EXPECT_EQ(copy.at(0, 0), kFace);

    // Resized: one colour again, and a block of the new size once drawn on.
    s.resize(2, 2, kInk);
    EXPECT_EQ(store->allocations, 1);
    s.set(0, 0, kFace);
    EXPECT_EQ(store->allocations, 2);
    EXPECT_EQ(store->blocks.back().size(), 4u);

    // A store that can keep them no longer: the picture goes on in memory of its own.
    Shown last(s);
    store->gone = true;
    s.set(1, 1, kFace);
    EXPECT_EQ(s.store(), nullptr);
    EXPECT_EQ(store.use_count(), 1);
    EXPECT_TRUE(last.unchanged());
    EXPECT_EQ(s.pixels(), (std::vector<Pixel>{kFace, kInk, kInk, kFace}));
}

TEST(Surface, OwnPixelsMoveIntoAStoreGivenLaterAndStayPutWithoutOne)
{
    Surface own(2, 1);
    own.set(0, 0, kInk);
    const Pixel* first = own.row(0);
    own.clear_damage();
    own.set(1, 0, kFace);
    EXPECT_EQ(own.row(0), first);

    auto store = std::make_shared<Blocks>();
    own.keep_pixels_in(store);
    EXPECT_EQ(own.pixels().data(), store->blocks.back().data());
    EXPECT_EQ(own.pixels(), (std::vector<Pixel>{kInk, kFace}));
}

} // namespace
} // namespace gfx
