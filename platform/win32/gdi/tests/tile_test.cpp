// The game's tiles, drawn exactly as its block painter draws them, checked pixel by pixel.
#include "win32/gdi/bitmap.h"
#include "win32/gdi/object.h"

#include "gfx/png.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The odd cell size means tile origins are not multiples of 8 (37 & 7 is 5), so the hatch phase
// differs between tiles and Expected has to follow it.
constexpr int kCell = 37;
constexpr COLORREF kColors[] = {RGB(0, 0, 0), RGB(255, 90, 0), RGB(32, 164, 44), RGB(33, 117, 217)};
constexpr COLORREF kHighlight = RGB(255, 255, 255), kShadow = RGB(128, 128, 128);
constexpr COLORREF kDarkShadow = RGB(0, 0, 0), kLight = RGB(192, 192, 192), kWhite = RGB(255, 255, 255);

// One raised (kind 0) and one sunken, cross-hatched (kind 1) tile per colour, as the game paints them.
void PaintTiles(HDC dc)
{
    for (int i = 0; i < 4; ++i) {
        for (int kind = 0; kind < 2; ++kind) {
            HBRUSH brush = kind == 0 ? CreateSolidBrush(kColors[i]) : CreateHatchBrush(HS_DIAGCROSS, kColors[i]);
            HPEN pen = CreatePen(PS_SOLID, 1, kColors[i]);
            HGDIOBJ old_brush = SelectObject(dc, brush);
            HGDIOBJ old_pen = SelectObject(dc, pen);
            RECT r{i * kCell, kind * kCell, i * kCell + kCell, kind * kCell + kCell};
            // This draws a one-pixel border: highlight over shadow when raised, dark shadow over
            // light when sunken. BF_ADJUST shrinks r by that pixel on every side, as the two
            // checks confirm.
            DrawEdge(dc, &r, kind == 0 ? BDR_RAISEDINNER : BDR_SUNKENINNER, BF_RECT | BF_ADJUST);
            EXPECT_EQ(r.left, i * kCell + 1);
            EXPECT_EQ(r.bottom, kind * kCell + kCell - 1);
            // Right and bottom are exclusive, so the pen's ring lands on tile columns and rows 1
            // and 35, and the brush fills 2 to 34.
            Rectangle(dc, i * kCell + 1, kind * kCell + 1, i * kCell + kCell - 1, kind * kCell + kCell - 1);
            // The old objects go back in before the deletes, so brush and pen are no longer
            // selected when freed, which the live-object check depends on.
            SelectObject(dc, old_brush);
            SelectObject(dc, old_pen);
            DeleteObject(brush);
            DeleteObject(pen);
        }
    }
}

// What pixel (x, y) of the tile of colour i and the given kind must be; (sx, sy) is the
// pixel's place in the bitmap, where the hatch pattern is anchored.
COLORREF Expected(int i, int kind, int x, int y)
{
    const int last = kCell - 1;
    const COLORREF light = kind == 0 ? kHighlight : kDarkShadow;
    const COLORREF dark = kind == 0 ? kShadow : kLight;
    if (x == last || y == last) return dark;                                   // bottom and right, corners included
    if (x == 0 || y == 0) return light;                                        // top and left
    if (x == 1 || y == 1 || x == last - 1 || y == last - 1) return kColors[i]; // the pen's ring
    if (kind == 0) return kColors[i];
    // The hatch is anchored to the bitmap, not the tile. For tile 1, kind 1, x 3, y 10: px is 40 &
    // 7 = 0 and py is 47 & 7 = 7, summing to 7, so the pixel is a line.
    const int px = (i * kCell + x) & 7, py = (kind * kCell + y) & 7;
    return (px == py || px + py == 7) ? kColors[i] : kWhite; // diagonal cross, gaps in the background colour
}

TEST(Tiles, RaisedAndSunkenHatchedTilesPixelByPixel)
{
    // Taken before anything is made and compared once every object is deleted, so a leak in
    // painting or cleanup fails the test.
    const int objects = win32::gdi::LiveObjectCount();
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 4 * kCell, 2 * kCell);
    HGDIOBJ old = SelectObject(dc, bmp);
    PaintTiles(dc);

    int wrong = 0;
    for (int i = 0; i < 4; ++i)
        for (int kind = 0; kind < 2; ++kind)
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x) {
                    COLORREF got = GetPixel(dc, i * kCell + x, kind * kCell + y);
                    COLORREF want = Expected(i, kind, x, y);
                    // Every mismatch is counted, but only the first ten are reported so one bad
                    // rule doesn't flood the log.
                    if (got != want && ++wrong <= 10)
                        ADD_FAILURE() << "tile " << i << " kind " << kind << " at (" << x << ", " << y << "): got "
                                      << std::hex << got << " want " << want;
                }
    EXPECT_EQ(wrong, 0);

    // The painted tiles are also saved as a PNG for checking by eye.
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    EXPECT_TRUE(gfx::write_png(*win32::gdi::SurfaceOfBitmap(bmp), TEST_OUTPUT_DIR "/tiles.png"));
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    EXPECT_EQ(win32::gdi::LiveObjectCount(), objects);
}

TEST(Tiles, TransparentModeLeavesHatchGapsAlone)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 16, 16);
    HGDIOBJ old = SelectObject(dc, bmp);
    RECT all{0, 0, 16, 16};
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(dc, &all, green);
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(255, 0, 0));
    // Transparent mode draws only the hatch lines, leaving the green fill in the gaps.
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &all, hatch);
    // Opaque mode fills the gaps with the background colour, set to blue so it can't be mistaken
    // for the green beneath.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 255));
    RECT right_half{8, 0, 16, 16};
    FillRect(dc, &right_half, hatch);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // This is the same bitmap-anchored cross as Expected: at (9, 1), 9 & 7 is 1, equal to
            // y, so the pixel is red in the right half too.
            const bool line = (x & 7) == (y & 7) || (x & 7) + (y & 7) == 7;
            const COLORREF gap = x < 8 ? RGB(0, 255, 0) : RGB(0, 0, 255);
            ASSERT_EQ(GetPixel(dc, x, y), line ? RGB(255, 0, 0) : gap) << x << "," << y;
        }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteObject(green);
    DeleteObject(hatch);
    DeleteDC(dc);
}

} // namespace
