// The SDL host on SDL's invisible "dummy" video driver: events are pushed into
// SDL's queue as the window system would send them.
#include "host/host.h"
#include "sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Each test gets a fresh host on the dummy driver, with one shown 40×30 window that already has
// its native SDL window and an empty event queue.
class SdlHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        // This has to be set before install, because SDL reads it when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(sdlhost::install("sdl_host_test"));
        id = h().create_window({"test", gfx::Rect::from_size(10, 20, 40, 30), true, 0, false});
        ASSERT_NE(id, 0u);
        h().show_window(id, host::ShowState::Normal);
        // A shown window is made and mapped at its first present.
        gfx::Surface first(40, 30, 0);
        // The SDL window is only made at this present, so SdlIdOfTheOnlyWindow would find nothing
        // before it.
        h().present(id, first);
        sdl = SdlIdOfTheOnlyWindow();
        ASSERT_NE(sdl, 0u);
        host::Event e;
        // Events from making and showing the window are drained, so each test sees only the events
        // it pushes.
        while (h().poll_event(e)) {}
    }
    void TearDown() override
    {
        // Installing nullptr takes the host down, so the next test's SetUp starts from nothing.
        host::install(nullptr);
        unsetenv("SDL_VIDEODRIVER");
    }

    static host::Host& h() { return host::current(); }

    // The window id given here is SDL's (sdl), not the layer's (id). The host has to map it back.
    void push_window_event(Uint8 what, host::WindowId window)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    // The next event within a short while.
    bool next(host::Event& e) { return h().wait_event(e, h().now_ms() + 50); }

    // Returns the first SDL id from 1 to 63 that has a window, or 0. This is only right while
    // exactly one native window exists.
    static Uint32 SdlIdOfTheOnlyWindow()
    {
        for (Uint32 i = 1; i < 64; ++i)
            if (SDL_GetWindowFromID(i)) return i;
        return 0;
    }

    host::WindowId id = 0; // the layer's
    Uint32 sdl = 0;        // SDL's for the same window
};

TEST_F(SdlHostTest, KeysAndCharactersArriveAsTheLayerNumbersThem)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = sdl;
    e.key.repeat = 1;
    e.key.keysym.scancode = SDL_SCANCODE_KP_4;
    e.key.keysym.sym = SDLK_KP_4;
    e.key.keysym.mod = KMOD_LSHIFT;
    SDL_PushEvent(&e);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    t.text.windowID = sdl;
    std::strcpy(t.text.text, "\xC5\xBE"); // ž
    SDL_PushEvent(&t);

    host::Event got;
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::KeyDown);
    // Keypad 4 without Num Lock maps to 37, as in the key table. The nonzero SDL repeat field
    // becomes true.
    EXPECT_EQ(got.key, 37);
    EXPECT_EQ(got.modifiers, unsigned(host::kShift));
    EXPECT_TRUE(got.repeat);
    EXPECT_EQ(got.window, id);
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::Text);
    EXPECT_EQ(got.text, "\xC5\xBE");
}

TEST_F(SdlHostTest, MouseEventsOfUnknownWindowsAreDropped)
{
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // An SDL id the host never made: this event must give nothing, which the last next() checks.
    e.button.windowID = sdl + 100;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    e.button.windowID = sdl;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 5;
    e.button.y = 7;
    SDL_PushEvent(&e);

    host::Event got;
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::MouseDown);
    EXPECT_EQ(got.window, id);
    // SDL's right button is 3, and it comes through as 3.
    EXPECT_EQ(got.button, 3);
    EXPECT_EQ(got.pos, (gfx::Point{5, 7}));
    EXPECT_FALSE(next(got));
}

TEST_F(SdlHostTest, OnlyTheUsersMinimisingAndRestoringAreReported)
{
    host::Event got;
    // The layer minimised the window itself: the system's echo is not news.
    h().show_window(id, host::ShowState::Minimized);
    push_window_event(SDL_WINDOWEVENT_MINIMIZED, sdl);
    // The minimise the layer asked for comes back from SDL, and it is swallowed.
    EXPECT_FALSE(next(got));
    push_window_event(SDL_WINDOWEVENT_RESTORED, sdl);
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::Restored);
    // A restore of a window that is not minimised is nothing (un-maximising).
    push_window_event(SDL_WINDOWEVENT_RESTORED, sdl);
    EXPECT_FALSE(next(got));
    push_window_event(SDL_WINDOWEVENT_MINIMIZED, sdl);
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::Minimized);
    EXPECT_EQ(got.window, id);
}

TEST_F(SdlHostTest, MovesByTheUserAreReportedTheLayersOwnAreNot)
{
    host::Event got;
    auto moved = [&](int x, int y) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = sdl;
        e.window.event = SDL_WINDOWEVENT_MOVED;
        e.window.data1 = x;
        e.window.data2 = y;
        SDL_PushEvent(&e);
    };
    moved(50, 60);
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::Moved);
    EXPECT_EQ(got.pos, (gfx::Point{50, 60}));

    // Three moves in a row: the window system confirms the first two late.
    h().move_window(id, gfx::Rect::from_size(1, 1, 40, 30));
    h().move_window(id, gfx::Rect::from_size(2, 2, 40, 30));
    h().move_window(id, gfx::Rect::from_size(3, 3, 40, 30));
    while (h().poll_event(got)) {}
    // The layer's own moves to (1,1) and (2,2) are confirmed late and both swallowed, so the host
    // remembers more than the last move. The move to (3,3) is never confirmed, and (7,8) matches
    // none of the three, so it is reported.
    moved(1, 1);
    moved(2, 2);
    EXPECT_FALSE(next(got));
    moved(7, 8);
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::Moved);
    EXPECT_EQ(got.pos, (gfx::Point{7, 8}));
}

TEST_F(SdlHostTest, CloseAndQuit)
{
    host::Event got;
    push_window_event(SDL_WINDOWEVENT_CLOSE, sdl);
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::Close);
    EXPECT_EQ(got.window, id);
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::Quit);
}

TEST_F(SdlHostTest, WaitingEndsAtTheDeadlineNotBefore)
{
    host::Event got;
    // For each wait, wait_event returns false with no event and not before the deadline.
    for (host::Millis wait : {1, 7, 30}) {
        host::Millis deadline = h().now_ms() + wait;
        EXPECT_FALSE(h().wait_event(got, deadline));
        EXPECT_GE(h().now_ms(), deadline);
    }
    EXPECT_FALSE(h().wait_event(got, h().now_ms() - 5)) << "a past deadline only looks";
}

TEST_F(SdlHostTest, PresentingCopiesOnlyWhatChanged)
{
    gfx::Surface s(40, 30, gfx::rgb(255, 0, 0));
    h().present(id, s);
    // Presenting clears the surface's damage.
    EXPECT_TRUE(s.damaged().empty());
    SDL_Surface* shown = SDL_GetWindowSurface(SDL_GetWindowFromID(sdl));
    ASSERT_NE(shown, nullptr);
    auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, and pitch/4 gives 32-bit pixels per row. The mask drops the
        // top byte, leaving RGB.
        return static_cast<const std::uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(pixel(39, 29), 0xFF0000u);

    s.set(1, 1, gfx::rgb(0, 255, 0)); // changed but not reported
    s.set(20, 10, gfx::rgb(0, 0, 255));
    s.damage(gfx::Rect::from_size(20, 10, 1, 1));
    h().present(id, s);
    EXPECT_EQ(pixel(20, 10), 0x0000FFu);
    // (1,1) was changed but never damaged, so it stays red: only the damaged parts are copied.
    EXPECT_EQ(pixel(1, 1), 0xFF0000u);
}

TEST_F(SdlHostTest, ExposureAsksTheLayerOnlyWhenTheHostHoldsNoCopy)
{
    host::Event got;
    // Presented: the host shows its copy again by itself.
    push_window_event(SDL_WINDOWEVENT_EXPOSED, sdl);
    // The host still holds the presented picture and redraws it without telling the layer.
    EXPECT_FALSE(next(got));

    // A new window surface (a resize) holds nothing yet: the layer is asked.
    push_window_event(SDL_WINDOWEVENT_SIZE_CHANGED, sdl);
    push_window_event(SDL_WINDOWEVENT_EXPOSED, sdl);
    ASSERT_TRUE(next(got));
    EXPECT_EQ(got.type, host::EventType::Exposed);
    EXPECT_EQ(got.window, id);
}

TEST_F(SdlHostTest, AShownWindowIsMadeAtItsFirstPresentWhereTheLayerPutIt)
{
    const host::WindowId later = h().create_window({"later", gfx::Rect::from_size(0, 0, 10, 10), true, 0, false});
    h().show_window(later, host::ShowState::Normal);
    h().move_window(later, gfx::Rect::from_size(5, 6, 30, 20));
    h().set_title(later, "placed");
    // The second SDL window is expected at sdl + 1. The move and the title set before it exists
    // are used when it is made.
    EXPECT_EQ(SDL_GetWindowFromID(sdl + 1), nullptr) << "no native window before the first present";
    gfx::Surface s(30, 20, 0);
    h().present(later, s);
    SDL_Window* made = SDL_GetWindowFromID(sdl + 1);
    ASSERT_NE(made, nullptr);
    int width = 0, height = 0;
    SDL_GetWindowSize(made, &width, &height);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 20);
    EXPECT_STREQ(SDL_GetWindowTitle(made), "placed");
    EXPECT_TRUE(SDL_GetWindowFlags(made) & SDL_WINDOW_SHOWN);
}

TEST_F(SdlHostTest, DestroyedWindowsAreForgotten)
{
    h().destroy_window(id);
    gfx::Surface s(40, 30, 0);
    // Presenting to and moving a destroyed window do nothing, and its old SDL id no longer maps to
    // a window, so the close gives no event.
    h().present(id, s); // no window: nothing happens
    h().move_window(id, gfx::Rect::from_size(0, 0, 5, 5));
    push_window_event(SDL_WINDOWEVENT_CLOSE, sdl);
    host::Event got;
    EXPECT_FALSE(next(got));
}

} // namespace
