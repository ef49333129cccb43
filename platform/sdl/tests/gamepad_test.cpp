// Game pads on the SDL host, with SDL's virtual joysticks as game controllers: the
// buttons and directions that reach the focused window, a held direction's repeats,
// the stick's dead zone, pads plugged in and pulled out.
#include "host/host.h"
#include "sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using host::PadButton;

struct Got {
    host::EventType type;
    PadButton pad;
    bool repeat;
    host::WindowId window;
    host::Millis at;
};

// One virtual pad with the standard controller's buttons and axes.
class VirtualPad {
public:
    VirtualPad()
    {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
        id_ = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
    }
    ~VirtualPad() { pull_out(); }
    bool attached() const { return joystick_ != nullptr; }
    // The host reads a pad when its device has input; a virtual one has no device, so
    // each change is read here, as the device's input would have the host read it.
    void button(SDL_GameControllerButton b, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
        SDL_GameControllerUpdate();
    }
    void axis(SDL_GameControllerAxis a, int value)
    {
        SDL_JoystickSetVirtualAxis(joystick_, a, Sint16(value));
        SDL_GameControllerUpdate();
    }
    void pull_out()
    {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        // Indices shift as pads come and go: find this one's by its instance.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

class Gamepads : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(sdlhost::install("gamepad_test"));
        // No pad of the kernel's here: SDL's joystick support started for the virtual
        // ones tells the host that pads may come.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        window = h().create_window({"test", gfx::Rect::from_size(10, 20, 40, 30), true, 0, false});
        h().show_window(window, host::ShowState::Normal);
        gfx::Surface first(40, 30, 0);
        h().present(window, first);
        focus(SDL_WINDOWEVENT_FOCUS_GAINED);
        Collect(20); // the first wait starts the pads
    }
    void TearDown() override
    {
        host::install(nullptr);
        unsetenv("SDL_VIDEODRIVER");
    }
    static host::Host& h() { return host::current(); }

    void focus(Uint8 what)
    {
        for (Uint32 sdl = 1; sdl < 64; ++sdl)
            if (SDL_GetWindowFromID(sdl)) {
                SDL_Event e{};
                e.type = SDL_WINDOWEVENT;
                e.window.windowID = sdl;
                e.window.event = what;
                SDL_PushEvent(&e);
            }
    }
    // The pad events of the next `ms` milliseconds.
    std::vector<Got> Collect(host::Millis ms)
    {
        std::vector<Got> got;
        const host::Millis until = h().now_ms() + ms;
        host::Event e;
        while (h().wait_event(e, until))
            if (e.type == host::EventType::PadDown || e.type == host::EventType::PadUp)
                got.push_back({e.type, e.pad, e.repeat, e.window, h().now_ms()});
        return got;
    }
    static Got Down(PadButton b) { return {host::EventType::PadDown, b, false, 0, 0}; }
    static Got Up(PadButton b) { return {host::EventType::PadUp, b, false, 0, 0}; }
    void ExpectEvents(const std::vector<Got>& got, const std::vector<Got>& want, const char* what)
    {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].type, want[i].type) << what << " #" << i;
            EXPECT_EQ(got[i].pad, want[i].pad) << what << " #" << i;
            EXPECT_FALSE(got[i].repeat) << what << " #" << i;
            EXPECT_EQ(got[i].window, window) << what << " #" << i;
        }
    }

    host::WindowId window = 0;
};

TEST_F(Gamepads, EveryButtonOfThePadReachesTheFocusedWindow)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    Collect(50);
    const struct {
        SDL_GameControllerButton sdl;
        PadButton want;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    };
    for (const auto& c : cases) {
        pad.button(c.sdl, true);
        std::vector<Got> got = Collect(50);
        pad.button(c.sdl, false);
        for (const Got& g : Collect(50)) got.push_back(g);
        ExpectEvents(got, {Down(c.want), Up(c.want)}, SDL_GameControllerGetStringForButton(c.sdl));
    }
    // Buttons without a meaning here send nothing.
    pad.button(SDL_CONTROLLER_BUTTON_X, true);
    pad.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_TRUE(Collect(50).empty());
}

TEST_F(Gamepads, AHeldDirectionRepeatsAfterTheTypematicDelay)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    Collect(50);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    const host::Millis pressed = h().now_ms();
    std::vector<Got> got = Collect(1400);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    std::vector<Got> released = Collect(100);

    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0].type, host::EventType::PadDown);
    EXPECT_FALSE(got[0].repeat);
    // X's own defaults (a delay of 660 ms, 25 a second) without a desktop to ask: the
    // n-th repeat is due n - 1 intervals after the delay, never earlier.
    for (std::size_t i = 1; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, host::EventType::PadDown);
        EXPECT_EQ(got[i].pad, PadButton::Right);
        EXPECT_TRUE(got[i].repeat);
        EXPECT_GE(got[i].at - pressed, 660 + host::Millis(i - 1) * 40) << "repeat " << i;
    }
    ExpectEvents(released, {Up(PadButton::Right)}, "released");
    EXPECT_TRUE(Collect(800).empty()) << "no repeats after the release";
}

TEST_F(Gamepads, TheStickPressesWellOutOfTheMiddleAndReleasesNearerIt)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    Collect(50);
    const struct {
        SDL_GameControllerAxis axis;
        int value;
        std::vector<Got> want;
    } steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 9000, {}}, // a resting stick drifts: nothing
        {SDL_CONTROLLER_AXIS_LEFTX, 15000, {}},
        {SDL_CONTROLLER_AXIS_LEFTX, 17000, {Down(PadButton::Right)}},
        {SDL_CONTROLLER_AXIS_LEFTX, 13000, {}}, // back a little: still held
        {SDL_CONTROLLER_AXIS_LEFTX, 17000, {}},
        {SDL_CONTROLLER_AXIS_LEFTX, 8000, {Up(PadButton::Right)}},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, {Down(PadButton::Left)}},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, {Up(PadButton::Left), Down(PadButton::Right)}},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, {Up(PadButton::Right)}},
        {SDL_CONTROLLER_AXIS_LEFTY, 20000, {Down(PadButton::Down)}},
        {SDL_CONTROLLER_AXIS_LEFTY, -20000, {Up(PadButton::Down), Down(PadButton::Up)}},
        {SDL_CONTROLLER_AXIS_LEFTY, -5000, {Up(PadButton::Up)}},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, {}}, // the right stick plays no part
    };
    int n = 0;
    for (const auto& step : steps) {
        pad.axis(step.axis, step.value);
        ExpectEvents(Collect(40), step.want, ("step " + std::to_string(n++)).c_str());
    }
    // The D-pad and the stick hold the same direction: it is released when both let go.
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ExpectEvents(Collect(40), {Down(PadButton::Right)}, "stick and D-pad");
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    ExpectEvents(Collect(40), {}, "D-pad still held");
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    ExpectEvents(Collect(40), {Up(PadButton::Right)}, "both let go");
}

TEST_F(Gamepads, TheFirstPadPlaysUntilItIsPulledOutThenTheNext)
{
    VirtualPad first;
    ASSERT_TRUE(first.attached()) << SDL_GetError();
    Collect(50);
    VirtualPad second; // plugged in during the game
    ASSERT_TRUE(second.attached()) << SDL_GetError();
    Collect(50);
    second.button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(Collect(50).empty()) << "the second pad waits";
    second.button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(Collect(50).empty()) << "the second pad waits";

    // Pulled out with a direction and A held: both are released.
    first.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    ExpectEvents(Collect(50), {Down(PadButton::Left)}, "held");
    first.button(SDL_CONTROLLER_BUTTON_A, true);
    ExpectEvents(Collect(50), {Down(PadButton::A)}, "held");
    first.pull_out();
    const std::vector<Got> gone = Collect(800);
    ASSERT_EQ(gone.size(), 2u);
    EXPECT_EQ(gone[0].type, host::EventType::PadUp);
    EXPECT_EQ(gone[1].type, host::EventType::PadUp);
    EXPECT_NE(gone[0].pad, gone[1].pad);

    second.button(SDL_CONTROLLER_BUTTON_B, true);
    ExpectEvents(Collect(50), {Down(PadButton::B)}, "the second pad plays");
}

TEST_F(Gamepads, WithNoWindowFocusedThePadSendsNothing)
{
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    Collect(50);
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    Collect(20);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(Collect(900).empty()) << "no presses and no repeats";

    // The focus back: what is pressed from now on arrives, and nothing released that never went down.
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    Collect(20);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    Collect(20);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    pad.button(SDL_CONTROLLER_BUTTON_START, true);
    ExpectEvents(Collect(50), {Down(PadButton::Start)}, "focused again");
}

} // namespace
