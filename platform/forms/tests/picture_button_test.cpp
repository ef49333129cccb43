// Picture buttons: the picture of each state, Click on release inside, the tooltip after
// the pointer rests.
#include "forms_testing.h"

#include <array>

namespace {

using namespace formstest;
using forms::Form;
using forms::FormDef;

constexpr int kW = 33, kH = 25; // one row taller than the button, as the program's pictures are

// A picture of one colour with a black top left pixel.
template <std::uint32_t Color>
const forms::Picture& Solid()
{
    // Each Color instantiation has its own statics, so each picture is built once and the pointer
    // handed to Picture stays valid for the whole run.
    static const std::array<std::uint32_t, kW* kH> pixels = [] {
        std::array<std::uint32_t, kW * kH> p;
        p.fill(Color);
        // The black corner pixel shows where the picture's origin lands on the form.
        p[0] = 0;
        return p;
    }();
    static const forms::Picture picture{kW, kH, pixels.data()};
    return picture;
}

// kFace is the form's back colour rgb(0x10, 0x20, 0x30) as a pixel value, seen wherever no picture
// is drawn.
constexpr std::uint32_t kRed = 0xFF0000, kGrey = 0x808080, kOrange = 0xFF8000, kFace = 0x102030;

FormDef ButtonDef()
{
    // The button is one row shorter than its pictures, so their last row is clipped and the form's
    // face shows there instead.
    return FormDef{
        .name = "buttons",
        .caption = "Buttons",
        .back_color = forms::rgb(0x10, 0x20, 0x30),
        .scale_mode = forms::ScaleMode::Pixels,
        .client_width = 200,
        .client_height = 100,
        .controls = {forms::PictureButtonDef{.name = "next",
                                             .place = {50, 40, kW, kH - 1},
                                             .picture = Solid<kRed>(),
                                             .disabled_picture = Solid<kGrey>(),
                                             .pressed_picture = Solid<kOrange>(),
                                             .tooltip = " Další "}},
    };
}

class PictureButtons : public FormsTest {
protected:
    Form form{ButtonDef()};
    forms::PictureButton& button = form.picture_button("next");
    HWND hwnd() { return form.hwnd(); }
    // (60, 50) lies 10 pixels inside the button's top left corner at (50, 40), away from the black
    // corner pixel.
    gfx::Pixel shown() { return Pixel(form, 60, 50); }
};

TEST_F(PictureButtons, EachStateShowsItsPictureAndAClickIsAPressReleasedOnTheButton)
{
    int clicks = 0;
    button.on_click([&] { ++clicks; });
    form.show();
    PumpUntilIdle();
    EXPECT_EQ(shown(), kRed);
    EXPECT_EQ(Pixel(form, 50, 40), 0u) << "drawn from the top left corner";
    EXPECT_EQ(Pixel(form, 60, 40 + kH - 1), kFace) << "the picture's last row lies outside the button";

    win32::testing::MouseDown(hwnd(), 60, 50);
    PumpUntilIdle();
    EXPECT_EQ(shown(), kOrange);
    win32::testing::MouseMove(hwnd(), 150, 50, 1); // held, off the button
    PumpUntilIdle();
    // Dragging off while the button is held shows the normal picture again, and releasing there is
    // no click.
    EXPECT_EQ(shown(), kRed);
    win32::testing::MouseUp(hwnd(), 150, 50);
    PumpUntilIdle();
    EXPECT_EQ(clicks, 0) << "released elsewhere";

    win32::testing::Click(hwnd(), 60, 50);
    PumpUntilIdle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown(), kRed);

    button.set_enabled(false);
    PumpUntilIdle();
    EXPECT_EQ(shown(), kGrey);
    win32::testing::Click(hwnd(), 60, 50);
    PumpUntilIdle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GetFocus(), hwnd()) << "the button never takes the focus";
}

TEST_F(PictureButtons, TheTooltipShowsAfterThePointerRestsAndGoesWhenItLeavesOrClicks)
{
    form.show();
    win32::testing::MouseMove(hwnd(), 60, 50);
    // The tooltip appears between 400 and 600 ms of rest: there is none after 400 ms and one after
    // 600 ms in total.
    PumpFor(400);
    EXPECT_EQ(forms::tooltip_window(), nullptr);
    PumpFor(200);
    HWND tip = forms::tooltip_window();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(GetActiveWindow(), hwnd()) << "the tooltip takes no activation";
    RECT r;
    GetWindowRect(tip, &r);
    // The tip's left edge matches the pointer's screen x, and its top lies below the pointer.
    POINT below{60, 50};
    ClientToScreen(hwnd(), &below);
    EXPECT_EQ(r.left, below.x);
    EXPECT_GT(r.top, below.y);
    // (1, 1) lies inside the frame and shows the tip's pale yellow fill.
    EXPECT_EQ(win32::testing::PixelAt(tip, 1, 1), gfx::rgb(255, 255, 225));
    EXPECT_EQ(win32::testing::PixelAt(tip, -1, -1), 0u) << "a black frame";

    win32::testing::MouseMove(hwnd(), 10, 10);
    PumpFor(200);
    EXPECT_EQ(forms::tooltip_window(), nullptr);

    win32::testing::MouseMove(hwnd(), 60, 50);
    PumpFor(600);
    ASSERT_NE(forms::tooltip_window(), nullptr);
    // Even a full second of rest after the click leaves the tip hidden, because the pointer has
    // not left and come back.
    win32::testing::Click(hwnd(), 60, 50);
    PumpFor(1000);
    EXPECT_EQ(forms::tooltip_window(), nullptr) << "a click hides it until the pointer comes again";
}

// The pointer may leave every window at once (to the desktop): no move elsewhere tells,
// the host does.
TEST_F(PictureButtons, TheTooltipGoesWhenThePointerLeavesEveryWindow)
{
    form.show();
    win32::testing::MouseMove(hwnd(), 60, 50);
    PumpFor(600);
    ASSERT_NE(forms::tooltip_window(), nullptr);
    // The leave is raised through the headless host, as the platform would raise it when the
    // pointer goes to the desktop, and the tip must be gone within 300 ms.
    host().window_event(host::EventType::MouseLeave, win32::testing::HostWindow(hwnd()));
    PumpFor(300);
    EXPECT_EQ(forms::tooltip_window(), nullptr);

    win32::testing::MouseMove(hwnd(), 61, 50); // back, and resting again
    // A move one pixel aside counts as coming back, so a new rest of 600 ms shows the tip again.
    PumpFor(600);
    EXPECT_NE(forms::tooltip_window(), nullptr);
}

} // namespace
