// Window and paint contexts: drawing through a DrawTarget lands at its origin, inside its
// clip region (children cut out), and is safe when the window has gone.
#include "win32/gdi/bitmap.h"
#include "win32/gdi/object.h"
#include "win32/gdi/target.h"

#include <gtest/gtest.h>

namespace {

// A client area at (10, 5) of a 60 x 40 window surface, 40 x 30, with a child at client (10, 5)-(20, 15).
class FakeWindow : public win32::DrawTarget {
public:
    gfx::Surface pixels{60, 40, gfx::rgb(1, 1, 1)};
    bool gone = false;
    gfx::Surface* surface() override { return gone ? nullptr : &pixels; }
    gfx::Point origin() override { return {10, 5}; }
    gfx::Region clip() override
    {
        gfx::Region r(gfx::Rect{10, 5, 50, 35});
        r.subtract({20, 10, 30, 20});
        return r;
    }
    static bool in_clip(int sx, int sy)
    {
        return sx >= 10 && sx < 50 && sy >= 5 && sy < 35 && !(sx >= 20 && sx < 30 && sy >= 10 && sy < 20);
    }
};

TEST(WindowContext, FillsLandAtTheOriginInsideTheClip)
{
    auto window = std::make_shared<FakeWindow>();
    const int dcs = win32::gdi::LiveDCCount();
    HDC dc = win32::CreateDCOnTarget(window);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(win32::TargetOfDC(dc), window);
    window->pixels.clear_damage();

    RECT client{-5, -5, 100, 100};
    FillRect(dc, &client, (HBRUSH)(COLOR_MENU + 1));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(window->pixels.at(x, y), FakeWindow::in_clip(x, y) ? gfx::rgb(192, 192, 192) : gfx::rgb(1, 1, 1))
                << x << "," << y;
    EXPECT_EQ(window->pixels.damaged().bounds(), (gfx::Rect{10, 5, 50, 35}));

    // The hatch is anchored at the context's origin, not the surface's.
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(255, 0, 0));
    RECT cell{0, 0, 8, 8};
    FillRect(dc, &cell, hatch);
    EXPECT_EQ(window->pixels.at(10, 5), gfx::rgb(255, 0, 0));
    EXPECT_EQ(window->pixels.at(17, 5), gfx::rgb(255, 0, 0));
    EXPECT_EQ(window->pixels.at(11, 5), gfx::rgb(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 12, 7), CLR_INVALID); // under the child
    DeleteObject(hatch);

    // Once the window is gone, drawing does nothing and breaks nothing.
    window->gone = true;
    EXPECT_NE(FillRect(dc, &client, (HBRUSH)(COLOR_WINDOW + 1)), 0);
    EXPECT_TRUE(BitBlt(dc, 0, 0, 5, 5, dc, 1, 1, SRCCOPY));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    EXPECT_EQ(DrawTextA(dc, "x", 1, &client, DT_SINGLELINE), tm.tmHeight);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);

    win32::DestroyTargetDC(dc);
    EXPECT_EQ(win32::gdi::LiveDCCount(), dcs);
    EXPECT_EQ(win32::TargetOfDC(dc), nullptr);
}

TEST(WindowContext, BitBltIsClippedAtBothEnds)
{
    auto window = std::make_shared<FakeWindow>();
    HDC dc = win32::CreateDCOnTarget(window);
    gfx::Surface image(37, 111);
    for (int y = 0; y < 111; ++y)
        for (int x = 0; x < 37; ++x) image.set(x, y, gfx::rgb(x, y, 200));
    HBITMAP bmp = win32::gdi::CreateBitmapFromSurface(image);
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, bmp);

    // A column above the top of the client area, as right after a spawn, and partly
    // off the source too (starting at source x = -3).
    ASSERT_TRUE(BitBlt(dc, 5, -100, 40, 111, mem, -3, 0, SRCCOPY));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const int cx = x - 10, cy = y - 5;        // client coordinates
            const int sx = cx - 5 - 3, sy = cy + 100; // source pixel
            const bool copied = FakeWindow::in_clip(x, y) && sx >= 0 && sx < 37 && sy >= 0 && sy < 111;
            ASSERT_EQ(window->pixels.at(x, y), copied ? image.at(sx, sy) : gfx::rgb(1, 1, 1)) << x << "," << y;
        }

    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    EXPECT_TRUE(DeleteDC(dc)); // DeleteDC takes window contexts too
    EXPECT_EQ(win32::TargetOfDC(dc), nullptr);
}

} // namespace
