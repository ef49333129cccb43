// Handles and selection: what programs rely on when they make, select and delete objects.
#include "win32/gdi/bitmap.h"
#include "win32/gdi/object.h"

#include <gtest/gtest.h>

namespace {

using win32::gdi::LiveDCCount;
using win32::gdi::LiveObjectCount;

// Notes the live object and context counts before each test. TearDown then fails the test if any
// object or context it made was not given back.
class Objects : public ::testing::Test {
protected:
    void SetUp() override
    {
        objects_ = LiveObjectCount();
        dcs_ = LiveDCCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(LiveObjectCount(), objects_) << "GDI objects leaked";
        EXPECT_EQ(LiveDCCount(), dcs_) << "contexts leaked";
    }
    int objects_ = 0, dcs_ = 0;
};

TEST_F(Objects, SelectObjectReturnsWhatItReplaces)
{
    // A null source gives a memory context that is not tied to any window.
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_SEMIBOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, FF_SWISS, nullptr);
    ASSERT_NE(font, nullptr);

    // Fresh contexts hold the white brush, the black pen and the system font.
    HGDIOBJ first_brush = SelectObject(dc, red);
    EXPECT_EQ(first_brush, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, hatch), red);
    EXPECT_EQ(SelectObject(dc, first_brush), hatch);
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);

    // Selected objects cannot be deleted; once selected out they can.
    EXPECT_FALSE(DeleteObject(pen));
    // Putting back the stock pen and font deselects the test's objects. Without this step, the
    // deletes below would fail and the fixture would report a leak.
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
    EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), font);
    for (HGDIOBJ o : {(HGDIOBJ)red, (HGDIOBJ)hatch, (HGDIOBJ)pen, (HGDIOBJ)font}) EXPECT_TRUE(DeleteObject(o));
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(Objects, MemoryContextStartsWithOneByOneBitmapAndTakesZeroSizedOnes)
{
    HDC screen_like = CreateCompatibleDC(nullptr);
    // A memory context made from another memory context. It still starts with its own default
    // bitmap.
    HDC dc = CreateCompatibleDC(screen_like);
    HBITMAP empty = CreateCompatibleBitmap(dc, 0, 0);
    ASSERT_NE(empty, nullptr);
    // The value returned is the default bitmap. It must be selected back before empty can be
    // deleted.
    HGDIOBJ original = SelectObject(dc, empty);
    ASSERT_NE(original, nullptr);
    BITMAP bm{};
    EXPECT_EQ(GetObjectA(original, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(GetObjectA(empty, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 0);
    EXPECT_EQ(bm.bmHeight, 0);

    // Drawing on a 0 x 0 bitmap does nothing and does not fail.
    RECT r{0, 0, 10, 10};
    // A 0 x 0 surface gives no pixels to touch, yet FillRect still reports success and Rectangle
    // returns TRUE.
    EXPECT_NE(FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH)), 0);
    EXPECT_TRUE(Rectangle(dc, 0, 0, 5, 5));

    // Replace it the way the game does: creation bitmap back, old one deleted, new one in.
    HBITMAP tiles = CreateCompatibleBitmap(dc, 7 * 37, 74);
    // Order matters: empty must leave the context before DeleteObject will accept it.
    EXPECT_EQ(SelectObject(dc, original), empty);
    EXPECT_TRUE(DeleteObject(empty));
    EXPECT_EQ(SelectObject(dc, tiles), original);
    EXPECT_EQ(GetObjectA(tiles, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 259);
    EXPECT_EQ(bm.bmHeight, 74);

    // A bitmap lives in one memory context at a time and never in a window context.
    EXPECT_EQ(SelectObject(screen_like, tiles), nullptr);
    EXPECT_EQ(SelectObject(dc, original), tiles);
    EXPECT_TRUE(DeleteObject(tiles));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteDC(screen_like));
}

TEST_F(Objects, BadAndDeletedHandlesFailQuietly)
{
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(DeleteObject(brush));
    ASSERT_TRUE(DeleteDC(dc));
    // A handle value the library never issued; every call below must reject it.
    HDC bogus_dc = reinterpret_cast<HDC>(std::uintptr_t(0x12345678));

    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_FALSE(DeleteDC(dc));
    // A context handle passed where an object handle is expected is not accepted.
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(dc)));
    RECT r{0, 0, 1, 1};
    for (HDC d : {dc, bogus_dc, HDC(nullptr)}) {
        EXPECT_EQ(SelectObject(d, GetStockObject(BLACK_BRUSH)), nullptr);
        EXPECT_EQ(FillRect(d, &r, (HBRUSH)GetStockObject(BLACK_BRUSH)), 0);
        EXPECT_FALSE(Rectangle(d, 0, 0, 2, 2));
        EXPECT_FALSE(BitBlt(d, 0, 0, 1, 1, d, 0, 0, SRCCOPY));
        EXPECT_EQ(SetBkMode(d, TRANSPARENT), 0);
        EXPECT_EQ(SetTextColor(d, 0), CLR_INVALID);
        EXPECT_EQ(DrawTextA(d, "x", -1, &r, 0), 0);
        // CreateCompatibleDC(nullptr) is legal and makes a new context, so only the deleted and
        // bogus handles are checked here.
        if (d) {
            EXPECT_EQ(CreateCompatibleDC(d), nullptr);
        }
    }
    HDC live = CreateCompatibleDC(nullptr);
    // The brush was deleted above. Both selecting it and filling with it fail, even on a live
    // context.
    EXPECT_EQ(SelectObject(live, brush), nullptr);
    EXPECT_EQ(FillRect(live, &r, brush), 0);
    EXPECT_EQ(GetObjectA(brush, 0, nullptr), 0);
    DeleteDC(live);
}

TEST_F(Objects, StockObjectsAreNeverReallyDeleted)
{
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    // Deleting a stock object reports success, yet the handle still resolves to a brush and
    // GetStockObject returns the same handle again.
    EXPECT_TRUE(DeleteObject(white));
    EXPECT_EQ(GetObjectType(white), DWORD(OBJ_BRUSH));
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), white);
    for (int which : {NULL_BRUSH, NULL_PEN, BLACK_PEN, DEFAULT_GUI_FONT, SYSTEM_FONT})
        EXPECT_NE(GetStockObject(which), nullptr) << which;
    EXPECT_EQ(GetStockObject(9), nullptr);
    // SysColorBrush caches per index, so repeated calls return the identical handle.
    EXPECT_EQ(GetSysColorBrush(COLOR_MENU), GetSysColorBrush(COLOR_MENU));
    LOGBRUSH lb{};
    GetObjectA(GetSysColorBrush(COLOR_BTNFACE), sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, RGB(192, 192, 192));
}

// SetPixel through the context shows up in the surface that SurfaceOfBitmap returns, so both reach
// the same pixels.
TEST_F(Objects, SurfaceBackedBitmaps)
{
    gfx::Surface pixels(3, 2, gfx::rgb(10, 20, 30));
    HBITMAP bmp = win32::gdi::CreateBitmapFromSurface(pixels);
    gfx::Surface* s = win32::gdi::SurfaceOfBitmap(bmp);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width(), 3);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(10, 20, 30));
    SetPixel(dc, 0, 0, RGB(1, 2, 3));
    EXPECT_EQ(s->at(0, 0), gfx::rgb(1, 2, 3));
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(bmp));
    // After deletion the handle no longer resolves. A brush handle is never treated as a bitmap.
    EXPECT_EQ(win32::gdi::SurfaceOfBitmap(bmp), nullptr);
    EXPECT_EQ(win32::gdi::SurfaceOfBitmap((HBITMAP)GetStockObject(WHITE_BRUSH)), nullptr);
}

TEST(SysColors, ClassicScheme)
{
    EXPECT_EQ(GetSysColor(COLOR_MENU), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_3DHIGHLIGHT), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    // Indexes outside the colour table give 0 rather than failing.
    EXPECT_EQ(GetSysColor(-1), 0u);
    // A true-colour display shows every colour as it is.
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetNearestColor(dc, RGB(142, 238, 225)), RGB(142, 238, 225));
    DeleteDC(dc);
    // dc was deleted on the line above, so GetNearestColor's context check returns CLR_INVALID.
    EXPECT_EQ(GetNearestColor(dc, RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(GetSysColor(99), 0u);
}

} // namespace
