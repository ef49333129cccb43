// Scroll bars: what each arrow, shaft click, thumb drag and key reports to the parent,
// repeating while held, and the scroll functions' range and position.
#include "fixture.h"

#include "win32/controls/scroll_geometry.h"

namespace {

using namespace ctltest;
using win32::controls::LayoutScroll;
using win32::controls::ScrollRange;
using win32::testing::MouseDown;
using win32::testing::MouseMove;
using win32::testing::MouseUp;
using win32::testing::PressKey;
using win32::testing::PumpFor;
using win32::testing::PumpUntilIdle;

// Bar creates its controls with these sizes, and Layout recomputes the geometry from the same
// numbers, so the two must agree.
constexpr int kLength = 160, kThickness = 16;

class ScrollBars : public ControlTest {
protected:
    // Creates the bar with control id 1022, range 5 to 30 and position 18. The notes are then
    // cleared so that messages from setup do not count.
    HWND Bar(DWORD style)
    {
        // A vertical bar swaps width and height.
        bool vertical = style & SBS_VERT;
        HWND bar = Make("scrollbar", "", style | WS_TABSTOP, 20, 20, vertical ? kThickness : kLength,
                        vertical ? kLength : kThickness, 1022);
        SetScrollRange(bar, SB_CTL, 5, 30, FALSE);
        SetScrollPos(bar, SB_CTL, 18, TRUE);
        PumpUntilIdle();
        notes.clear();
        return bar;
    }
    // Where the thumb lies along the bar.
    static win32::controls::ScrollLayout Layout(HWND bar)
    {
        // The thumb geometry for the range set by Bar and the bar's current position, computed
        // without asking the control.
        return LayoutScroll(kLength, kThickness, ScrollRange{5, 30, 0}, GetScrollPos(bar, SB_CTL));
    }
    // The scroll codes reported so far, with HIWORD positions for thumb codes.
    static std::vector<std::pair<int, int>> Reported(UINT msg)
    {
        std::vector<std::pair<int, int>> out;
        for (const Note& n : notes)
            if (n.msg == msg) out.push_back({n.low(), n.code()});
        return out;
    }
};

using CodeList = std::vector<std::pair<int, int>>;

struct MouseCase {
    const char* name;
    int along; // where the click falls: <0 from the far end
    int code;
};

TEST_F(ScrollBars, ClicksOnArrowsAndShaftReportTheirCodesThenEndScroll)
{
    for (DWORD style : {SBS_HORZ, SBS_VERT}) {
        HWND bar = Bar(style);
        UINT msg = style == SBS_VERT ? WM_VSCROLL : WM_HSCROLL;
        auto l = Layout(bar);
        // A point 3 pixels inside either end lands on an arrow. A point 3 pixels outside the thumb
        // lands on the shaft.
        const MouseCase cases[] = {
            {"back arrow", 3, SB_LINELEFT},
            {"forward arrow", kLength - 3, SB_LINERIGHT},
            {"shaft before thumb", l.thumb_begin - 3, SB_PAGELEFT},
            {"shaft after thumb", l.thumb_end + 3, SB_PAGERIGHT},
        };
        for (const MouseCase& c : cases) {
            SCOPED_TRACE(c.name);
            notes.clear();
            // The distance along the bar goes to x when horizontal and to y when vertical. The
            // other coordinate is the middle of the thickness.
            int x = style == SBS_VERT ? kThickness / 2 : c.along, y = style == SBS_VERT ? c.along : kThickness / 2;
            MouseDown(bar, x, y);
            PumpUntilIdle();
            MouseUp(bar, x, y);
            PumpUntilIdle();
            // A click reports its code with position 0 and then SB_ENDSCROLL, and nothing more.
            EXPECT_EQ(Reported(msg), (CodeList{{c.code, 0}, {SB_ENDSCROLL, 0}}));
            // Every scroll message carries the bar's own handle in lParam.
            for (const Note& n : notes) EXPECT_EQ(n.lp, reinterpret_cast<LPARAM>(bar));
        }
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 18) << "the bar never moves itself";
        DestroyWindow(bar);
    }
}

TEST_F(ScrollBars, HeldArrowRepeatsUntilReleased)
{
    HWND bar = Bar(SBS_HORZ);
    // Presses on the forward arrow, 3 pixels from the far end.
    MouseDown(bar, kLength - 3, 8);
    // After 399 ms only the first report has arrived; the first repeat is not yet due.
    PumpFor(399);
    EXPECT_EQ(Reported(WM_HSCROLL).size(), 1u);
    // The first repeat comes at 400 ms, then one every 50 ms. The extra 201 ms cover 400, 450,
    // 500, 550 and 600, which makes 5 repeats.
    PumpFor(1 + 50 * 4);
    EXPECT_EQ(Reported(WM_HSCROLL).size(), 1u + 5u);
    MouseUp(bar, kLength - 3, 8);
    // Release adds SB_ENDSCROLL, and no repeats follow in the next 500 ms, giving 6 + 1 = 7
    // reports.
    PumpFor(500);
    CodeList got = Reported(WM_HSCROLL);
    EXPECT_EQ(got.size(), 7u);
    EXPECT_EQ(got.back(), (std::pair{SB_ENDSCROLL, 0}));
}

TEST_F(ScrollBars, PageRepeatStopsWhenTheThumbReachesThePointer)
{
    HWND bar = Bar(SBS_HORZ);
    // The bar never moves itself, so the parent advances it by 2 on each page. This walks the
    // thumb toward the pointer.
    answer = [&](HWND, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        if (msg == WM_HSCROLL && LOWORD(wp) == SB_PAGERIGHT)
            SetScrollPos(reinterpret_cast<HWND>(lp), SB_CTL, GetScrollPos(reinterpret_cast<HWND>(lp), SB_CTL) + 2,
                         TRUE);
        return std::nullopt;
    };
    // The pointer is in the shaft, 8 pixels past the thumb.
    int x = Layout(bar).thumb_end + 8;
    MouseDown(bar, x, 8);
    PumpFor(2000);
    int pages = 0;
    for (auto [code, pos] : Reported(WM_HSCROLL)) pages += code == SB_PAGERIGHT;
    auto l = Layout(bar);
    EXPECT_LE(l.thumb_begin, x);
    EXPECT_GT(l.thumb_end + 2 * 6, x); // within one page step of the pointer
    // Fewer than 10 pages in two seconds shows that the repeat stopped once the thumb reached the
    // pointer.
    EXPECT_LT(pages, 10);
    MouseUp(bar, x, 8);
    PumpUntilIdle();
}

TEST_F(ScrollBars, ThumbDragTracksPositionsAndReportsThePositionOnRelease)
{
    HWND bar = Bar(SBS_HORZ);
    auto l = Layout(bar);
    // Grabs 4 pixels into the thumb, so the thumb's start stays 4 pixels left of the pointer.
    int grab = l.thumb_begin + 4;
    MouseDown(bar, grab, 8);
    PumpUntilIdle();
    // The pointer is at 160 - 16 - 1 + 4 = 147, which would put the thumb's start at 143. That is
    // past the last start of 144 - 16 = 128, so the track position clamps to the maximum of 30.
    MouseMove(bar, kLength - kThickness - 1 + 4, 8, 1); // the thumb at the far end
    PumpUntilIdle();
    SCROLLINFO si{sizeof si, SIF_TRACKPOS | SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, SB_CTL, &si);
    EXPECT_EQ(si.nTrackPos, 30);
    // Dragging changes only nTrackPos; nPos stays at 18 because nobody has set it.
    EXPECT_EQ(si.nPos, 18);
    // At x = 0 the thumb's start would fall before the shaft, so tracking clamps to the minimum of
    // 5.
    MouseMove(bar, 0, 8, 1); // and back to the near end
    PumpUntilIdle();
    MouseUp(bar, 0, 8);
    PumpUntilIdle();
    // Each move reports SB_THUMBTRACK with the tracked position. Release repeats the last position
    // as SB_THUMBPOSITION.
    EXPECT_EQ(Reported(WM_HSCROLL),
              (CodeList{{SB_THUMBTRACK, 30}, {SB_THUMBTRACK, 5}, {SB_THUMBPOSITION, 5}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBars, KeysReportLinesPagesAndEnds)
{
    struct KeyCase {
        int vk;
        int code;
    };
    // SB_LINELEFT equals SB_LINEUP and SB_LINERIGHT equals SB_LINEDOWN, so all eight keys are
    // checked against both orientations.
    const KeyCase cases[] = {
        {VK_LEFT, SB_LINELEFT},  {VK_UP, SB_LINEUP},      {VK_RIGHT, SB_LINERIGHT}, {VK_DOWN, SB_LINEDOWN},
        {VK_PRIOR, SB_PAGELEFT}, {VK_NEXT, SB_PAGERIGHT}, {VK_HOME, SB_LEFT},       {VK_END, SB_RIGHT},
    };
    for (DWORD style : {SBS_HORZ, SBS_VERT}) {
        HWND bar = Bar(style);
        UINT msg = style == SBS_VERT ? WM_VSCROLL : WM_HSCROLL;
        // Keys go to the window with the focus.
        SetFocus(bar);
        EXPECT_EQ(SendMessageA(bar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(c.vk);
            notes.clear();
            PressKey(c.vk);
            PumpUntilIdle();
            EXPECT_EQ(Reported(msg), (CodeList{{c.code, 0}, {SB_ENDSCROLL, 0}}));
        }
        DestroyWindow(bar);
    }
}

TEST_F(ScrollBars, RangeAndPositionAreKeptInsideEachOther)
{
    HWND bar = Bar(SBS_HORZ);
    int lo = 0, hi = 0;
    ASSERT_TRUE(GetScrollRange(bar, SB_CTL, &lo, &hi));
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 30);
    // SetScrollPos returns the old position, 18, and clamps 35 to the maximum of 30.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 35, TRUE), 18); // the previous position
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 30);
    SetScrollPos(bar, SB_CTL, -4, TRUE);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5);
    // Narrowing the range to 10 to 12 pulls position 5 up to 10.
    SetScrollRange(bar, SB_CTL, 10, 12, TRUE);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
    // A proportional thumb: the last position leaves one page in view.
    SCROLLINFO si{sizeof si, SIF_ALL, 1, 8, 3, 8, 0};
    // The fields are cbSize, fMask, nMin 1, nMax 8, nPage 3 and nPos 8. The last position is 8 - 3
    // + 1 = 6, so 8 clamps to 6, and that value is returned.
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &si, TRUE), 6);
    // Other bars than controls are not offered; nor are other windows.
    EXPECT_EQ(GetScrollPos(bar, SB_HORZ), 0);
    // The parent is not a scroll bar control, so SB_CTL fails on it.
    EXPECT_FALSE(SetScrollRange(parent, SB_CTL, 0, 10, FALSE));
}

TEST(ScrollGeometry, ThumbSpansTheShaftFromMinimumToMaximum)
{
    ScrollRange r{5, 30, 0};
    auto first = LayoutScroll(kLength, kThickness, r, 5);
    auto last = LayoutScroll(kLength, kThickness, r, 30);
    EXPECT_EQ(first.arrow, kThickness);
    // At the minimum, the thumb starts right after the back arrow.
    EXPECT_EQ(first.thumb_begin, kThickness);
    // At the maximum, the thumb ends right before the forward arrow.
    EXPECT_EQ(last.thumb_end, kLength - kThickness);
    EXPECT_EQ(last.thumb_end - last.thumb_begin, kThickness); // fixed square thumb
    // Too short for a thumb: arrows share the length, nothing to drag.
    auto tiny = LayoutScroll(30, kThickness, r, 10);
    // A length of 30 gives each arrow 15 pixels, less than the thickness.
    EXPECT_EQ(tiny.arrow, 15);
    EXPECT_FALSE(tiny.has_thumb());
    // Extreme ranges do not overflow.
    ScrollRange wide{INT32_MIN, INT32_MAX, 0};
    auto mid = LayoutScroll(kLength, kThickness, wide, 0);
    // Position 0 is the middle of a range spanning all of int32, so the thumb lies strictly inside
    // the shaft.
    EXPECT_GT(mid.thumb_begin, kThickness);
    EXPECT_LT(mid.thumb_end, kLength - kThickness);
}

} // namespace
