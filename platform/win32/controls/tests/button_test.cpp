// Buttons: pressing by mouse and by Space, check boxes toggling themselves, the default
// look, dialog codes, and the group box's frame and caption over an untouched inside.
#include "fixture.h"

namespace {

using namespace ctltest;
using win32::testing::Click;
using win32::testing::MouseDown;
using win32::testing::MouseMove;
using win32::testing::MouseUp;
using win32::testing::PixelAt;
using win32::testing::PressKey;
using win32::testing::PumpUntilIdle;

class Buttons : public ControlTest {};

TEST_F(Buttons, PushButtonClickedByMouseNotifiesParentOnReleaseInside)
{
    HWND b = Make("BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 75, 23, 7);
    MouseDown(b, 20, 10);
    PumpUntilIdle();
    EXPECT_TRUE(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_TRUE(Commands(BN_CLICKED).empty());
    MouseUp(b, 20, 10);
    PumpUntilIdle();
    auto clicks = Commands(BN_CLICKED);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].low(), 7);
    EXPECT_EQ(clicks[0].lp, reinterpret_cast<LPARAM>(b));
    EXPECT_FALSE(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(Buttons, ReleasingOutsideTheButtonCancelsThePress)
{
    HWND b = Make("button", "OK", BS_PUSHBUTTON, 10, 10, 75, 23);
    MouseDown(b, 20, 10);
    PumpUntilIdle(); // the press captures the mouse before it moves away
    MouseMove(b, 200, 100, 1);
    PumpUntilIdle();
    EXPECT_FALSE(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
    MouseUp(b, 200, 100);
    PumpUntilIdle();
    EXPECT_TRUE(Commands(BN_CLICKED).empty());
}

TEST_F(Buttons, SpacePressesTheFocusedButtonAndEnterDoesNot)
{
    HWND b = Make("button", "&Go", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 75, 23, 9);
    SetFocus(b);
    PressKey(VK_RETURN);
    PumpUntilIdle();
    EXPECT_TRUE(Commands(BN_CLICKED).empty());
    PressKey(VK_SPACE);
    PumpUntilIdle();
    ASSERT_EQ(Commands(BN_CLICKED).size(), 1u);
    EXPECT_EQ(Commands(BN_CLICKED)[0].low(), 9);
}

TEST_F(Buttons, AutoCheckBoxTogglesItselfAndNotifies)
{
    HWND box = Make("button", "Sound", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 100, 20, 1025);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Click(box, 5, 10);
    PumpUntilIdle();
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    PressKey(VK_SPACE); // it has the focus since the click
    PumpUntilIdle();
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(Commands(BN_CLICKED).size(), 2u);
    // Setting the state from the program does not notify.
    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Commands(BN_CLICKED).size(), 2u);
}

TEST_F(Buttons, TickIsDrawnInTheBoxOnlyWhenChecked)
{
    HWND box = Make("button", "Show Next", BS_AUTOCHECKBOX, 10, 10, 100, 21);
    const gfx::Pixel white = 0xFFFFFF;
    // The box is 13 pixels square at the left, vertically centred: its middle is white.
    EXPECT_EQ(PixelAt(box, 6, 10), white);
    SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(box, 6, 10), 0u);
}

TEST_F(Buttons, DisabledButtonsTakeNoClicks)
{
    HWND b = Make("button", "Up", BS_PUSHBUTTON | WS_DISABLED, 10, 10, 45, 23);
    Click(b, 10, 10);
    SendMessageA(b, BM_CLICK, 0, 0);
    PumpUntilIdle();
    EXPECT_TRUE(Commands(BN_CLICKED).empty());
}

TEST_F(Buttons, DialogCodesAndSetStyleMoveTheDefaultLook)
{
    HWND ok = Make("button", "OK", BS_DEFPUSHBUTTON, 10, 10, 75, 23, 1);
    HWND cancel = Make("button", "Cancel", BS_PUSHBUTTON, 100, 10, 75, 23, 2);
    HWND box = Make("button", "Sound", BS_AUTOCHECKBOX, 10, 50, 75, 20, 3);
    HWND group = Make("button", "Field", BS_GROUPBOX, 200, 10, 100, 80, 4);
    EXPECT_EQ(SendMessageA(ok, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageA(cancel, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(SendMessageA(box, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
    EXPECT_EQ(SendMessageA(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);

    // The default button's black frame: the corner pixel is black, a plain button's is white.
    EXPECT_EQ(PixelAt(ok, 0, 0), 0u);
    EXPECT_EQ(PixelAt(cancel, 0, 0), 0xFFFFFFu);
    SendMessageA(ok, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessageA(cancel, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(ok, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(cancel, 0, 0), 0u);
    EXPECT_EQ(GetWindowLongA(cancel, GWL_STYLE) & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
}

TEST_F(Buttons, GroupBoxDrawsFrameAndCaptionButNeverItsInside)
{
    HWND group = Make("button", "Score", BS_GROUPBOX, 20, 20, 120, 80);
    // Something drawn inside, as the game draws its panels through GetDC.
    HDC dc = GetDC(group);
    RECT inside{10, 30, 110, 70};
    HBRUSH teal = CreateSolidBrush(RGB(0, 125, 118));
    FillRect(dc, &inside, teal);
    DeleteObject(teal);
    ReleaseDC(group, dc);
    InvalidateRect(group, nullptr, TRUE);
    SetWindowTextA(group, "Level");
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(group, 50, 50), gfx::rgb(0, 125, 118));

    // The etched frame's left line (grey, then white) and caption text in the top band.
    EXPECT_EQ(PixelAt(group, 0, 60), gfx::rgb(128, 128, 128));
    EXPECT_EQ(PixelAt(group, 1, 60), gfx::rgb(255, 255, 255));
    int ink = 0;
    for (int x = 8; x < 60; ++x)
        for (int y = 0; y < 14; ++y) ink += (PixelAt(group, x, y) & 0xFF) < 0x40;
    EXPECT_GT(ink, 20);
    // A shorter caption leaves the frame line whole where the longer one was.
    SetWindowTextA(group, "A much longer caption");
    PumpUntilIdle();
    SetWindowTextA(group, "S");
    PumpUntilIdle();
    TEXTMETRICA tm{};
    HDC screen = CreateCompatibleDC(nullptr);
    SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
    GetTextMetricsA(screen, &tm);
    DeleteDC(screen);
    for (int x = 30; x < 110; ++x) {
        EXPECT_EQ(PixelAt(group, x, tm.tmHeight / 2), gfx::rgb(128, 128, 128)) << x;
        EXPECT_EQ(PixelAt(group, x, tm.tmHeight / 2 - 2), gfx::rgb(192, 192, 192)) << x;
    }
    // Clicks pass through it to what lies below.
    EXPECT_EQ(SendMessageA(group, WM_NCHITTEST, 0, MAKELPARAM(70, 90)), HTTRANSPARENT);
}

} // namespace
