// A window's shared-memory buffers, in which its surface draws, against compositors that copy
// them, show them while they are attached, or keep them: what the compositor shows is the
// window's picture after every frame, only the changed parts are marked, and a buffer it
// holds is never written.
#include "sdl/wayland_buffers.h"
#include "gfx/paint.h"
#include "sdl/tests/fake_compositor.h"

#include <gtest/gtest.h>
#include <wayland-client.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using fake::Holding;
using sdlhost::wayland::Shm;
using sdlhost::wayland::WindowBuffers;

// Our side of one window on the fake compositor; ours goes before its connection.
struct Window {
    explicit Window(Holding holding, int scale = 1) : compositor(holding)
    {
        shm = Shm::open(compositor.client());
        if (shm) buffers = std::make_shared<WindowBuffers>(*shm, compositor.surface(), scale);
    }
    ~Window()
    {
        if (buffers) buffers->close();
    }
    bool present(gfx::Surface& s, const gfx::Rect& changed, std::int64_t ms)
    {
        const gfx::Rect parts[] = {changed};
        return buffers->present(s, parts, ms);
    }

    fake::Compositor compositor;
    std::unique_ptr<Shm> shm;
    std::shared_ptr<WindowBuffers> buffers;
};

// Pixels that differ from frame to frame and from place to place.
void paint(gfx::Surface& s, const gfx::Rect& r, int frame)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) s.set(x, y, gfx::rgb(x * 7 + frame, y * 5, frame * 40));
    s.damage(r);
}

bool same(const gfx::Surface& a, const gfx::Surface& b)
{
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

TEST(WaylandBuffers, EveryFrameShowsThePictureAndMarksOnlyWhatChanged)
{
    struct Case {
        Holding holding;
        int buffers; // what the window keeps
    };
    for (const Case& c : {Case{Holding::Copies, 1}, Case{Holding::WhileAttached, 2}, Case{Holding::Everything, 2}}) {
        SCOPED_TRACE(int(c.holding));
        Window w(c.holding);
        ASSERT_TRUE(w.buffers);
        gfx::Surface s(64, 48), expected(64, 48); // the same drawing in memory of its own
        paint(s, s.bounds(), 0);
        paint(expected, s.bounds(), 0);
        ASSERT_TRUE(w.present(s, s.bounds(), 0));
        fake::Shown shown = w.compositor.shown();
        EXPECT_TRUE(same(shown.picture, expected));
        EXPECT_EQ(shown.scale, 1);
        EXPECT_EQ(shown.size, (gfx::Point{64, 48}));
        // Frames far enough apart for a spare buffer to go, were it not in use.
        for (int frame = 1; frame <= 8; ++frame) {
            const gfx::Rect r = gfx::Rect::from_size(frame * 5, frame * 3, 10 + frame, 7);
            paint(s, r, frame);
            paint(expected, r, frame);
            ASSERT_TRUE(w.present(s, r, frame * 1500));
            shown = w.compositor.shown();
            EXPECT_TRUE(same(shown.picture, expected)) << "frame " << frame;
            EXPECT_TRUE(same(s, expected)) << "frame " << frame;
            EXPECT_EQ(shown.damage, std::vector<gfx::Rect>{r});
        }
        // The surface draws in the buffer: the picture exists once while the compositor copies.
        EXPECT_EQ(s.store(), w.buffers.get());
        EXPECT_EQ(w.buffers->buffers(), c.buffers);
        EXPECT_EQ(shown.buffers_alive, c.buffers);
        EXPECT_EQ(shown.written_while_held, 0);
    }
}

TEST(WaylandBuffers, ABufferTheCompositorHoldsIsNeverWrittenWhateverDraws)
{
    // Every way of writing the surface, each right after a frame the compositor keeps.
    const std::vector<void (*)(gfx::Surface&)> draws = {
        [](gfx::Surface& s) {
            paint(s, {0, 0, 10, 10}, 1);
        },
        [](gfx::Surface& s) {
            s.row(3)[4] = gfx::rgb(1, 2, 3);
            s.damage({4, 3, 5, 4});
        },
        [](gfx::Surface& s) {
            std::fill_n(s.row_to_draw(7), 20, gfx::rgb(9, 9, 9));
            s.damage({0, 7, 20, 8});
        },
        [](gfx::Surface& s) {
            gfx::fill_rect(s, gfx::Region(s.bounds()), {5, 5, 25, 15}, gfx::rgb(0, 200, 0));
        },
        [](gfx::Surface& s) { s.fill(gfx::rgb(200, 0, 0)); },
        [](gfx::Surface& s) {
            paint(s, {30, 20, 40, 30}, 2);
        },
        [](gfx::Surface& s) {
            paint(s, {0, 25, 6, 30}, 3);
        },
    };
    for (Holding holding : {Holding::Everything, Holding::WhileAttached}) {
        SCOPED_TRACE(int(holding));
        Window w(holding);
        gfx::Surface s(40, 30), expected(40, 30);
        paint(s, s.bounds(), 0);
        paint(expected, s.bounds(), 0);
        ASSERT_TRUE(w.present(s, s.bounds(), 0));
        for (std::size_t i = 0; i < draws.size(); ++i) {
            draws[i](s);
            draws[i](expected);
            EXPECT_EQ(w.compositor.shown().written_while_held, 0) << "draw " << i;
            ASSERT_TRUE(w.present(s, s.damaged().bounds(), std::int64_t(i + 1) * 10));
            fake::Shown shown = w.compositor.shown();
            EXPECT_TRUE(same(shown.picture, expected)) << "draw " << i;
            EXPECT_TRUE(same(s, expected)) << "draw " << i;
            EXPECT_LE(shown.buffers_alive, 2);
        }
    }
}

TEST(WaylandBuffers, ResizedHiddenShownAndClosedWhileTheCompositorHoldsABuffer)
{
    Window w(Holding::WhileAttached);
    gfx::Surface s(64, 48);
    paint(s, s.bounds(), 0);
    ASSERT_TRUE(w.present(s, s.bounds(), 0));
    paint(s, {0, 0, 8, 8}, 1);
    ASSERT_TRUE(w.present(s, {0, 0, 8, 8}, 10));

    s.resize(80, 30);
    paint(s, s.bounds(), 2);
    ASSERT_TRUE(w.present(s, s.bounds(), 20));
    fake::Shown shown = w.compositor.shown();
    EXPECT_TRUE(same(shown.picture, s));
    EXPECT_EQ(shown.size, (gfx::Point{80, 30}));

    // Hidden (the surface loses its buffer), then shown again.
    w.compositor.detach();
    paint(s, s.bounds(), 3);
    ASSERT_TRUE(w.present(s, s.bounds(), 30));
    shown = w.compositor.shown();
    EXPECT_TRUE(same(shown.picture, s));
    EXPECT_EQ(shown.held, 1);

    // Closed: our buffers go, the one held among them unwritten. The surface outlives the
    // window: it keeps its picture, and draws on in memory of its own.
    gfx::Surface expected = s;
    w.buffers->close();
    w.buffers.reset();
    shown = w.compositor.shown();
    EXPECT_EQ(shown.buffers_alive, 0);
    EXPECT_EQ(shown.written_while_held, 0);
    EXPECT_TRUE(same(s, expected));
    paint(s, {0, 0, 8, 8}, 4);
    paint(expected, {0, 0, 8, 8}, 4);
    EXPECT_EQ(s.store(), nullptr);
    EXPECT_TRUE(same(s, expected));
}

TEST(WaylandBuffers, AWindowOfOneColourIsOnePixelStretched)
{
    Window w(Holding::Copies, 2);
    gfx::Surface black(100, 80, gfx::rgb(0, 0, 0));
    ASSERT_TRUE(w.present(black, black.bounds(), 0));
    fake::Shown shown = w.compositor.shown();
    EXPECT_EQ(shown.picture.width(), 1);
    EXPECT_EQ(shown.picture.at(0, 0), gfx::rgb(0, 0, 0));
    EXPECT_EQ(shown.size, (gfx::Point{50, 40}));
    EXPECT_EQ(w.buffers->buffers(), 0);

    // Drawn on: a buffer of its own at the scale, all of it marked.
    gfx::Surface drawn = black;
    paint(drawn, {10, 10, 30, 20}, 1);
    ASSERT_TRUE(w.present(drawn, {10, 10, 30, 20}, 10));
    shown = w.compositor.shown();
    EXPECT_TRUE(same(shown.picture, drawn));
    EXPECT_EQ(shown.scale, 2);
    EXPECT_EQ(shown.size, (gfx::Point{50, 40}));
    EXPECT_EQ(shown.damage, std::vector<gfx::Rect>{drawn.bounds()});

    gfx::Surface white(100, 80, gfx::rgb(255, 255, 255));
    ASSERT_TRUE(w.present(white, white.bounds(), 20));
    shown = w.compositor.shown();
    EXPECT_EQ(shown.picture.width(), 1);
    EXPECT_EQ(shown.picture.at(0, 0), gfx::rgb(255, 255, 255));
    EXPECT_EQ(shown.size, (gfx::Point{50, 40}));
}

TEST(WaylandBuffers, ASpareBufferMadeForARunOfFramesGoesOnceUnused)
{
    // The compositor is slow to give the first buffer back: a second one is made.
    Window w(Holding::Everything);
    gfx::Surface s(40, 30);
    paint(s, s.bounds(), 0);
    ASSERT_TRUE(w.present(s, s.bounds(), 0));
    paint(s, {0, 0, 4, 4}, 1);
    ASSERT_TRUE(w.present(s, {0, 0, 4, 4}, 10));
    ASSERT_EQ(w.buffers->buffers(), 2);

    // Then it copies and releases as it goes: one buffer does, the spare is dropped.
    w.compositor.hold(Holding::Copies);
    w.compositor.release_all();
    paint(s, {4, 4, 8, 8}, 2);
    ASSERT_TRUE(w.present(s, {4, 4, 8, 8}, 500));
    EXPECT_EQ(w.buffers->buffers(), 2);
    w.compositor.shown(); // the compositor has had the frame (and released it) by the next
    paint(s, {8, 8, 12, 12}, 3);
    ASSERT_TRUE(w.present(s, {8, 8, 12, 12}, 1500));
    EXPECT_EQ(w.buffers->buffers(), 1);
    fake::Shown shown = w.compositor.shown();
    EXPECT_TRUE(same(shown.picture, s));
    EXPECT_EQ(shown.buffers_alive, 1);
}

} // namespace

TEST(WaylandBuffers, AFrameAfterTheConnectionFailedReturns)
{
    Window w(Holding::Copies);
    gfx::Surface s(40, 30);
    paint(s, s.bounds(), 0);
    ASSERT_TRUE(w.present(s, s.bounds(), 0));
    // SDL reads the release and the error while it waits for events.
    w.compositor.fail();
    wl_display_roundtrip(w.compositor.client());
    gfx::Surface expected = s;
    paint(s, {0, 0, 4, 4}, 1);
    paint(expected, {0, 0, 4, 4}, 1);
    w.present(s, {0, 0, 4, 4}, 10);
    // The surface draws on in memory of its own.
    EXPECT_EQ(s.store(), nullptr);
    EXPECT_TRUE(same(s, expected));
}
