// Edges, rectangles and lines through the selected pen and brush.
#include "win32/gdi/bitmap.h"
#include "win32/gdi/object.h"

#include <gtest/gtest.h>

namespace {

// The paper colour matches none of the edge, pen or brush colours tested. Any pixel left untouched
// therefore reads back as kPaper.
constexpr COLORREF kPaper = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255), kLight = RGB(192, 192, 192), kGrey = RGB(128, 128, 128),
                   kBlack = RGB(0, 0, 0);

// Wraps a memory context drawing on a w x h bitmap filled with kPaper. The destructor selects the
// original bitmap back before deleting bmp_, because a selected bitmap cannot be deleted.
class Paper {
public:
    Paper(int w, int h)
    {
        dc_ = CreateCompatibleDC(nullptr);
        bmp_ = CreateCompatibleBitmap(dc_, w, h);
        old_ = SelectObject(dc_, bmp_);
        RECT all{0, 0, w, h};
        HBRUSH b = CreateSolidBrush(kPaper);
        FillRect(dc_, &all, b);
        DeleteObject(b);
    }
    ~Paper()
    {
        SelectObject(dc_, old_);
        DeleteObject(bmp_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bmp_;
    HGDIOBJ old_;
};

// Each edge kind draws two one-pixel rings, an outer one and an inner one. With BF_ADJUST the
// rectangle shrinks by 2 on every side, so 0..8 becomes 2..6.
TEST(Edges, ClassicColoursOfEachEdgeKind)
{
    struct Case {
        UINT edge;
        COLORREF outer_tl, outer_br, inner_tl, inner_br;
    };
    const Case cases[] = {
        {EDGE_RAISED, kLight, kBlack, kWhite, kGrey},
        {EDGE_SUNKEN, kGrey, kWhite, kBlack, kLight},
        {EDGE_ETCHED, kGrey, kWhite, kWhite, kGrey},
        {EDGE_BUMP, kLight, kBlack, kBlack, kLight},
    };
    for (const Case& c : cases) {
        Paper p(8, 8);
        RECT r{0, 0, 8, 8};
        DrawEdge(p.dc(), &r, c.edge, BF_RECT | BF_ADJUST);
        EXPECT_EQ(r.left, 2);
        EXPECT_EQ(r.top, 2);
        EXPECT_EQ(r.right, 6);
        EXPECT_EQ(r.bottom, 6);
        const HDC d = p.dc();
        EXPECT_EQ(GetPixel(d, 3, 0), c.outer_tl) << c.edge;
        EXPECT_EQ(GetPixel(d, 0, 3), c.outer_tl) << c.edge;
        // The top-left corner takes the top and left colour.
        EXPECT_EQ(GetPixel(d, 0, 0), c.outer_tl) << c.edge;
        EXPECT_EQ(GetPixel(d, 3, 7), c.outer_br) << c.edge;
        EXPECT_EQ(GetPixel(d, 7, 3), c.outer_br) << c.edge;
        // The top-right and bottom-left corners take the bottom and right colour.
        EXPECT_EQ(GetPixel(d, 7, 0), c.outer_br) << c.edge; // corners where light meets dark
        EXPECT_EQ(GetPixel(d, 0, 7), c.outer_br) << c.edge;
        EXPECT_EQ(GetPixel(d, 3, 1), c.inner_tl) << c.edge;
        EXPECT_EQ(GetPixel(d, 1, 3), c.inner_tl) << c.edge;
        EXPECT_EQ(GetPixel(d, 6, 3), c.inner_br) << c.edge;
        EXPECT_EQ(GetPixel(d, 3, 6), c.inner_br) << c.edge;
        // Without BF_MIDDLE the inside is left as it was.
        EXPECT_EQ(GetPixel(d, 3, 3), kPaper) << c.edge;
    }
}

TEST(Edges, EtchedTopLineAndMiddle)
{
    Paper p(10, 10);
    RECT r{0, 0, 10, 10};
    DrawEdge(p.dc(), &r, EDGE_ETCHED, BF_TOP);
    // Without BF_ADJUST the rectangle is unchanged. The etched top line is one grey row followed
    // by one white row.
    EXPECT_EQ(r.top, 0); // no BF_ADJUST
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(GetPixel(p.dc(), x, 0), kGrey) << x;
        EXPECT_EQ(GetPixel(p.dc(), x, 1), kWhite) << x;
        EXPECT_EQ(GetPixel(p.dc(), x, 2), kPaper) << x;
    }
    RECT m{0, 4, 10, 10};
    DrawEdge(p.dc(), &m, BDR_RAISEDINNER, BF_RECT | BF_MIDDLE);
    // BF_MIDDLE fills the interior with the button face colour.
    EXPECT_EQ(GetPixel(p.dc(), 5, 7), GetSysColor(COLOR_BTNFACE));
}

TEST(Rectangles, NullPenFillsOnePixelLessAndWidePensAreCentred)
{
    Paper p(40, 40);
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ old_brush = SelectObject(p.dc(), brush);
    HGDIOBJ old_pen = SelectObject(p.dc(), GetStockObject(NULL_PEN));
    // With the null pen, Rectangle fills left..right-1 by top..bottom-1, here 2..7, which covers
    // pixels 2 to 6. Column 7 and row 7 stay paper.
    Rectangle(p.dc(), 2, 2, 8, 8);
    EXPECT_EQ(GetPixel(p.dc(), 2, 2), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(p.dc(), 6, 6), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(p.dc(), 7, 5), kPaper);
    EXPECT_EQ(GetPixel(p.dc(), 5, 7), kPaper);

    HPEN wide = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    SelectObject(p.dc(), wide);
    SelectObject(p.dc(), GetStockObject(NULL_BRUSH));
    // With width 3 the outer edge is 10 - (3-1)/2 = 9 and 20 + 3/2 = 21, and the inner edge is 3
    // pixels in, at 12 and 18. The left band is therefore x 9..11 and the bottom band y 18..20.
    Rectangle(p.dc(), 10, 10, 20, 20);
    for (int x : {9, 10, 11}) EXPECT_EQ(GetPixel(p.dc(), x, 15), RGB(255, 0, 0)) << x;
    // x 12 and x 15 lie inside the band, where the null brush leaves paper. x 8 lies outside the
    // band.
    for (int x : {8, 12, 15}) EXPECT_EQ(GetPixel(p.dc(), x, 15), kPaper) << x; // hollow brush
    for (int y : {18, 19, 20}) EXPECT_EQ(GetPixel(p.dc(), 15, y), RGB(255, 0, 0)) << y;
    EXPECT_EQ(GetPixel(p.dc(), 15, 21), kPaper);

    SelectObject(p.dc(), old_brush);
    SelectObject(p.dc(), old_pen);
    DeleteObject(brush);
    DeleteObject(wide);
}

TEST(Lines, PenLinesThroughTheContext)
{
    Paper p(30, 30);
    HPEN pen = CreatePen(PS_SOLID, 1, kWhite);
    HGDIOBJ old = SelectObject(p.dc(), pen);
    POINT before{};
    // A one-pixel line from (2, 3) to (12, 3) covers x 2..11, leaving out its end point. The
    // current position moves to (12, 3), and MoveToEx reports it.
    MoveToEx(p.dc(), 2, 3, nullptr);
    LineTo(p.dc(), 12, 3);
    MoveToEx(p.dc(), 0, 0, &before);
    EXPECT_EQ(before.x, 12);
    EXPECT_EQ(GetPixel(p.dc(), 2, 3), kWhite);
    EXPECT_EQ(GetPixel(p.dc(), 11, 3), kWhite);
    EXPECT_EQ(GetPixel(p.dc(), 12, 3), kPaper);

    HPEN wide = CreatePen(PS_SOLID, 2, kBlack);
    SelectObject(p.dc(), wide);
    // The pen can be deleted here because the wide pen has just replaced it in the context.
    DeleteObject(pen);
    MoveToEx(p.dc(), 5, 10, nullptr);
    LineTo(p.dc(), 5, 25);
    int cols = 0;
    // Row 17 is far from both round ends, so a width-2 vertical line covers exactly two columns
    // there.
    for (int x = 0; x < 30; ++x) cols += GetPixel(p.dc(), x, 17) == kBlack;
    EXPECT_EQ(cols, 2);
    SelectObject(p.dc(), old);
    DeleteObject(wide);
}

} // namespace
