// Statics: alignment of text, the vertically centred line, pictures from the template's
// resource name (a number or "#113") or STM_SETIMAGE shown centred at their own size,
// repainting on WM_SETTEXT, and the mouse passing through.
#include "fixture.h"

#include "win32api/resource_script.h"

#include <vector>

namespace {

using namespace ctltest;
using win32::testing::PixelAt;
using win32::testing::Pixels;
using win32::testing::PumpUntilIdle;

constexpr gfx::Pixel kFace = gfx::rgb(192, 192, 192);
constexpr gfx::Pixel kOrange = gfx::rgb(255, 140, 0);

// A solid orange 40 by 20 bitmap registered as resource 113.
const win32::rc::Registration kPicture({win32::rc::BITMAP(113, [] { return gfx::Surface(40, 20, kOrange); })});

// The box holding every pixel darker than the face, in client coordinates (inclusive).
struct Ink {
    // The start values shrink on the first ink pixel. With no ink, right stays -1, which the tests
    // read as "nothing drawn".
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
// Scans the whole client surface. Any pixel differing from not_ink counts, not only darker ones.
Ink InkOf(HWND hwnd, gfx::Pixel not_ink = kFace)
{
    gfx::Surface s = Pixels(hwnd);
    Ink ink;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.at(x, y) != not_ink) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

class Statics : public ControlTest {};

TEST_F(Statics, TextIsAlignedLeftRightOrCentred)
{
    HWND left = Make("static", "18", SS_LEFT, 10, 10, 60, 16);
    HWND right = Make("static", "18", SS_RIGHT, 10, 30, 60, 16);
    HWND centre = Make("static", "18", SS_CENTER, 10, 50, 60, 16);
    Ink l = InkOf(left), r = InkOf(right), c = InkOf(centre);
    // In the 60-pixel label, left text starts within 2 pixels and right text ends at 57 or later.
    EXPECT_LE(l.left, 2);
    EXPECT_GE(r.right, 57);
    EXPECT_LT(l.right, 30);
    EXPECT_GT(r.left, 30);
    // Centred ink has its midpoint within 2 pixels of 30.
    EXPECT_NEAR((c.left + c.right) / 2.0, 30, 2);
    EXPECT_LE(l.top, 4); // top aligned without SS_CENTERIMAGE
}

TEST_F(Statics, CentreImageTextIsVerticallyCentred)
{
    HWND label = Make("static", "Drop block", SS_LEFT | SS_CENTERIMAGE, 10, 10, 90, 40);
    Ink ink = InkOf(label);
    // A 40-pixel-tall label has its middle at 20.
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 20, 3);
}

TEST_F(Statics, SetTextRepaints)
{
    HWND label = Make("static", "##", SS_RIGHT, 10, 10, 40, 16);
    gfx::Surface before = Pixels(label);
    SetWindowTextA(label, "5");
    PumpUntilIdle();
    // "##" and "5" leave different ink, so an unchanged surface would mean no repaint.
    EXPECT_NE(Pixels(label).pixels(), before.pixels());
    char text[8];
    GetWindowTextA(label, text, sizeof text);
    EXPECT_STREQ(text, "5");
    EXPECT_EQ(SendMessageA(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    // HTTRANSPARENT passes the mouse through to the window underneath.
    EXPECT_EQ(SendMessageA(label, WM_NCHITTEST, 0, MAKELPARAM(60, 60)), HTTRANSPARENT);
}

TEST_F(Statics, PictureFromTheResourceNameIsCentredAtItsOwnSize)
{
    // Both ways of naming resource 113 must load the same picture.
    for (LPCSTR name : {static_cast<LPCSTR>(MAKEINTRESOURCEA(113)), static_cast<LPCSTR>("#113")}) {
        HWND picture = Make("static", name, SS_BITMAP | SS_CENTERIMAGE | WS_DISABLED, 10, 10, 100, 60);
        RECT r;
        GetClientRect(picture, &r);
        EXPECT_EQ(r.right, 100);
        EXPECT_EQ(r.bottom, 60);
        Ink ink = InkOf(picture);
        // The 40 by 20 bitmap centred in 100 by 60 spans x 30 to 69 and y 20 to 39, which is (100
        // - 40) / 2 = 30 and (60 - 20) / 2 = 20.
        EXPECT_EQ(ink.left, 30);
        EXPECT_EQ(ink.top, 20);
        EXPECT_EQ(ink.right, 69);
        EXPECT_EQ(ink.bottom, 39);
        EXPECT_EQ(PixelAt(picture, 50, 30), kOrange);
        EXPECT_NE(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        DestroyWindow(picture);
    }
}

TEST_F(Statics, PictureGivenLaterReplacesTheFirst)
{
    HWND picture = Make("static", "", SS_BITMAP | SS_CENTERIMAGE, 10, 10, 100, 60);
    EXPECT_EQ(InkOf(picture).right, -1); // nothing yet
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(113));
    ASSERT_NE(bitmap, nullptr);
    // STM_SETIMAGE returns the previous image; there is none yet, so it returns 0.
    EXPECT_EQ(SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(picture, 50, 30), kOrange);
    // Clearing the image returns the bitmap set before. The picture then repaints as plain face.
    EXPECT_EQ(SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(bitmap));
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(picture, 50, 30), kFace);
    // The bitmap is deleted only after STM_SETIMAGE with 0 has detached it.
    DeleteObject(bitmap);
}

TEST_F(Statics, ParentColoursTheBackground)
{
    HBRUSH white = GetSysColorBrush(COLOR_WINDOW);
    // Installed before Make, because the label paints while it is being created.
    answer = [&](HWND, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_CTLCOLORSTATIC) return std::nullopt;
        SetTextColor(reinterpret_cast<HDC>(wp), RGB(255, 0, 0));
        return reinterpret_cast<LRESULT>(white);
    };
    HWND label = Make("static", "8", SS_CENTER, 10, 10, 40, 20);
    EXPECT_EQ(PixelAt(label, 1, 1), 0xFFFFFFu);
    bool red = false;
    gfx::Surface s = Pixels(label);
    // A pixel counts as red when its red byte exceeds its green byte by more than 100.
    for (gfx::Pixel p : s.pixels()) red = red || (int(p >> 16 & 255) - int(p >> 8 & 255) > 100);
    EXPECT_TRUE(red);
}

} // namespace
