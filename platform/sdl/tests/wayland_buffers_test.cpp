// A window's shared-memory buffers against compositors that copy them, show them while they
// are attached, or keep them: what the compositor shows is the window's picture after every
// frame, only the changed parts are marked, and a buffer it holds is never written.
#include "sdl/wayland_buffers.h"
#include "sdl/tests/fake_compositor.h"

#include <gtest/gtest.h>
#include <wayland-client.h>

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
        if (shm) buffers = std::make_unique<WindowBuffers>(*shm, compositor.surface(), scale);
    }
    bool present(const gfx::Surface& s, const gfx::Rect& changed, std::int64_t ms)
    {
        const gfx::Rect parts[] = {changed};
        return buffers->present(s, parts, ms);
    }

    fake::Compositor compositor;
    std::unique_ptr<Shm> shm;
    std::unique_ptr<WindowBuffers> buffers;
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
    for (const Case& c : {Case{Holding::Copies, 1}, Case{Holding::WhileAttached, 2}}) {
        SCOPED_TRACE(int(c.holding));
        Window w(c.holding);
        ASSERT_TRUE(w.buffers);
        gfx::Surface s(64, 48);
        paint(s, s.bounds(), 0);
        ASSERT_TRUE(w.present(s, s.bounds(), 0));
        fake::Shown shown = w.compositor.shown();
        EXPECT_TRUE(same(shown.picture, s));
        EXPECT_EQ(shown.scale, 1);
        EXPECT_EQ(shown.size, (gfx::Point{64, 48}));
        // Frames far enough apart for a spare buffer to go, were it not in use.
        for (int frame = 1; frame <= 8; ++frame) {
            const gfx::Rect r = gfx::Rect::from_size(frame * 5, frame * 3, 10 + frame, 7);
            paint(s, r, frame);
            ASSERT_TRUE(w.present(s, r, frame * 1500));
            shown = w.compositor.shown();
            EXPECT_TRUE(same(shown.picture, s)) << "frame " << frame;
            EXPECT_EQ(shown.damage, std::vector<gfx::Rect>{r});
        }
        EXPECT_EQ(w.buffers->buffers(), c.buffers);
        EXPECT_EQ(shown.buffers_alive, c.buffers);
        EXPECT_EQ(shown.written_while_held, 0);
    }
}

TEST(WaylandBuffers, ABufferTheCompositorHoldsIsNeverWritten)
{
    Window w(Holding::Everything);
    gfx::Surface s(40, 30);
    paint(s, s.bounds(), 0);
    ASSERT_TRUE(w.present(s, s.bounds(), 0));
    paint(s, {0, 0, 10, 10}, 1);
    ASSERT_TRUE(w.present(s, {0, 0, 10, 10}, 10));
    const gfx::Surface second = s;

    // Both held: nothing is sent, and the same parts come again later.
    paint(s, {5, 5, 20, 20}, 2);
    EXPECT_FALSE(w.present(s, {5, 5, 20, 20}, 20));
    fake::Shown shown = w.compositor.shown();
    EXPECT_EQ(shown.commits, 2);
    EXPECT_TRUE(same(shown.picture, second));

    w.compositor.release_all();
    ASSERT_TRUE(w.present(s, {5, 5, 20, 20}, 30));
    shown = w.compositor.shown();
    EXPECT_TRUE(same(shown.picture, s));
    EXPECT_EQ(shown.buffers_alive, 2);
    EXPECT_EQ(shown.written_while_held, 0);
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

    // Closed: our buffers go, the one held among them unwritten.
    w.buffers.reset();
    shown = w.compositor.shown();
    EXPECT_EQ(shown.buffers_alive, 0);
    EXPECT_EQ(shown.written_while_held, 0);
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
    paint(s, {0, 0, 4, 4}, 1);
    w.present(s, {0, 0, 4, 4}, 10);
}
