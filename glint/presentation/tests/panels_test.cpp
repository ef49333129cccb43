// The panels: numbers and the game mode right-aligned with their shadow, the preview
// boxes, clearing for a new game, and the main window's own paint.
#include "shell/tests/game_fixture.h"
#include "presentation/window_view.h"

#include "presentation/colors.h"
#include "presentation/panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using win32::testing::PixelAt;
using win32::testing::Pixels;

namespace {

// The menu's system colour as a surface pixel; blanked boxes, cleared boards and wiped panels are
// compared with it, so the checks follow whatever colours the desktop has set.
const gfx::Pixel kBackground = PixelOf(GetSysColor(COLOR_MENU));

struct Box {
    // The edges start inverted, so the first Add sets all four; left and top start at 2^30, above
    // any coordinate InkOf passes.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
    void Add(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    bool empty() const { return right < 0; }
};

// Where the text (teal, at least half covered) and its shadow (dark grey, at least
// half covered) show in a 100 x 50 panel, within the text and shadow rectangles
// (the group box's frame and caption lie around them).
struct Ink {
    Box text, shadow;
};

// Scans x 2 to 98 and y 15 to 48 of the captured panel and sorts pixels by colour alone; the two
// tests exclude each other, since a grey has green within 2 of red.
Ink InkOf(HWND panel)
{
    const gfx::Surface s = Pixels(panel);
    Ink ink;
    for (int y = 15; y < 49; ++y) {
        for (int x = 2; x < 99; ++x) {
            const gfx::Pixel p = s.at(x, y);
            const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
            // Teal means green more than 62 above red: (0, 128, 128) counts, a grey (128, 128,
            // 128) does not.
            if (g - r > 62) ink.text.Add(x, y);
            // Shadow means a grey, all three channels within 2 of each other, whose red is below
            // 112.
            if (std::abs(r - g) <= 2 && std::abs(g - b) <= 2 && r < 192 - 80) ink.shadow.Add(x, y);
        }
    }
    return ink;
}

// The width of a text in the panel font of the given character height.
int TextWidth(const char* text, int height, DWORD pitchAndFamily)
{
    // Measures in a memory context with a heavy italic font of the given height, so expected
    // positions follow the glyphs the system actually supplies.
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontA(height, 0, 0, 0, FW_HEAVY, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, PROOF_QUALITY, pitchAndFamily, nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, text, int(std::strlen(text)), &size);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return size.cx;
}

class Panels : public GameTest {
protected:
    void SetUp() override { windows.Start(); }
};

} // namespace

TEST_F(Panels, NumbersAreRightAlignedInTheTextRectangleWithAShadowOnePixelRightAndDown)
{
    // A 100 x 50 panel: the text rectangle is (2, 15) to (98, 48), the font -18 high.
    session.view->DrawNumber(windows.score, 0);
    const Ink zero = InkOf(windows.score);
    ASSERT_FALSE(zero.text.empty());
    // The shadow's box ends one pixel right of and one below the text's.
    EXPECT_EQ(zero.shadow.right, zero.text.right + 1);
    EXPECT_EQ(zero.shadow.bottom, zero.text.bottom + 1);
    EXPECT_LE(zero.text.right, 97);
    EXPECT_LE(zero.text.bottom, 47);
    // The trailing blank keeps the digit off the right edge.
    const int blank = TextWidth(" ", -18, FF_SWISS | FIXED_PITCH);
    // The right ink edge should sit one blank's width in from 98: with a 10 pixel blank, near 88,
    // within 3 pixels.
    EXPECT_NEAR(zero.text.right, 98 - blank, 3);
    EXPECT_NEAR((zero.text.top + zero.text.bottom) / 2, (15 + 48) / 2, 3);

    // A wider number grows to the left; the right edge stays.
    session.view->DrawNumber(windows.score, 123456);
    const Ink wide = InkOf(windows.score);
    EXPECT_EQ(wide.text.right, zero.text.right);
    EXPECT_NEAR(wide.text.left, 98 - TextWidth("123456 ", -18, FF_SWISS | FIXED_PITCH), 3);
    EXPECT_LT(wide.text.left, zero.text.left - 40);

    // Redrawing a smaller number first clears the text rectangle.
    session.view->DrawNumber(windows.score, 7);
    // Had 123456 not been erased first, its teal would still reach the old left edge and this
    // would fail.
    EXPECT_GT(InkOf(windows.score).text.left, wide.text.left + 40);
}

TEST_F(Panels, TheClassicGameModeReadsClassicWithItsBlank)
{
    session.view->DrawMode(*session.game);
    const Ink classic = InkOf(windows.mode);
    ASSERT_FALSE(classic.text.empty());
    EXPECT_NEAR(classic.text.left, 98 - TextWidth("classic ", -13, FF_SWISS), 3);
    EXPECT_NEAR(classic.text.right, 98 - TextWidth(" ", -13, FF_SWISS), 3);
    EXPECT_EQ(classic.shadow.right, classic.text.right + 1);

    GameSettingsRecord s = kDefaultGameSettings;
    s.width = 20;
    s.height = 30;
    // A mode other than the classic one reads as its parameters joined by dots; here the panel
    // must show 20.30.6.3.3 and a blank.
    windows.Start(s, 12);
    session.view->DrawMode(*session.game);
    EXPECT_NEAR(InkOf(windows.mode).text.left, 98 - TextWidth("20.30.6.3.3 ", -13, FF_SWISS), 3);
}

TEST_F(Panels, PreviewBoxesShowTheNextColumnTopBlockFirst)
{
    // Boxes stack 25 pixels apart from y 30, so box k's centre is at 42 + 25k; lengths 1, 3 and 4
    // leave different numbers of boxes blank below.
    for (int length : {1, 3, 4}) {
        GameSettingsRecord s = kDefaultGameSettings;
        s.columnLength = length;
        windows.Start(s);
        session.view->ClearWindows();
        session.game->nextColumn.assign(std::size_t(length), 0);
        for (int i = 0; i < length; ++i) session.game->nextColumn[std::size_t(i)] = i + 1; // bottom 1, then 2, ...
        session.view->DrawNext(*session.game);
        for (int k = 0; k < 5; ++k) {
            const int y = 30 + 25 * k;
            if (k < length) {
                // Box k shows colour length - k: for length 3 the top box shows colour 3, the
                // column's last element, and the third box colour 1.
                const gfx::Pixel c = PixelOf(session.currentColors[length - k]);
                // x 32 is the box's centre and x 21 its inner edge in the same colour; x 20 and 44
                // are the light and dark sides of its raised frame.
                EXPECT_EQ(PixelAt(windows.next, 32, y + 12), c) << length << " box " << k;
                EXPECT_EQ(PixelAt(windows.next, 21, y + 12), c) << length << " ring " << k;
                EXPECT_EQ(PixelAt(windows.next, 20, y + 12), PixelOf(GetSysColor(COLOR_3DHIGHLIGHT)));
                EXPECT_EQ(PixelAt(windows.next, 44, y + 12), PixelOf(GetSysColor(COLOR_3DSHADOW)));
            } else if (y + 12 < 150) {
                EXPECT_EQ(PixelAt(windows.next, 32, y + 12), kBackground) << length << " below " << k;
            }
        }
    }
}

TEST_F(Panels, PreviewBoxesAreBlankWithShowNextOffOrAnEmptyColour)
{
    session.game->nextColumn = {2, 0, 4};
    session.view->DrawNext(*session.game);
    // In {2, 0, 4} the top box shows the last entry, colour 4, while the zero in the middle leaves
    // its box unpainted.
    EXPECT_EQ(PixelAt(windows.next, 32, 30 + 25 + 12), kBackground); // colour 0, the middle box
    EXPECT_EQ(PixelAt(windows.next, 32, 30 + 12), PixelOf(session.currentColors[4]));
    session.game->showNext = 0;
    session.view->DrawNext(*session.game);
    for (int k = 0; k < 3; ++k)
        for (int x : {20, 32, 44}) EXPECT_EQ(PixelAt(windows.next, x, 30 + 25 * k + 12), kBackground);
}

TEST_F(Panels, ShowNextOffBlanksThePreviewAndOnShowsItAgain)
{
    windows.NewGame();
    const std::vector<int> preview = session.game->nextColumn;
    const gfx::Surface shown = Pixels(windows.next);
    session.game->SetShowNext(0);
    // Turning the preview off keeps the column, and turning it on again restores the exact earlier
    // pixels from it.
    EXPECT_EQ(session.game->nextColumn, preview);
    EXPECT_NE(Pixels(windows.next).pixels(), shown.pixels());
    EXPECT_EQ(PixelAt(windows.next, 32, 42), kBackground);
    session.game->SetShowNext(1);
    EXPECT_EQ(Pixels(windows.next).pixels(), shown.pixels());
}

TEST_F(Panels, ClearWindowsBlanksTheBoardAndTheNextPanel)
{
    windows.NewGame();
    session.game->board[0] = 3;
    session.game->DrawBoard();
    session.view->ClearWindows();
    const gfx::Surface board = Pixels(windows.board);
    for (gfx::Pixel p : board.pixels()) ASSERT_EQ(p, kBackground);
    EXPECT_EQ(PixelAt(windows.next, 32, 42), kBackground);
}

TEST_F(Panels, PaintingTheMainWindowDrawsTheEtchedLineAndThePanels)
{
    windows.NewGame();
    session.game->score = 42;
    // The score panel is wiped to the background first, so only the main window's paint can put
    // its text back for the later InkOf check.
    HDC dc = GetDC(windows.score);
    RECT all{0, 0, 100, 50};
    FillRect(dc, &all, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1)));
    ReleaseDC(windows.score, dc);
    InvalidateRect(windows.main, nullptr, FALSE);
    UpdateWindow(windows.main);
    EXPECT_EQ(PixelAt(windows.main, 300, 0), PixelOf(GetSysColor(COLOR_3DSHADOW)));
    EXPECT_EQ(PixelAt(windows.main, 300, 1), PixelOf(GetSysColor(COLOR_3DHIGHLIGHT)));
    EXPECT_FALSE(InkOf(windows.score).text.empty());
    EXPECT_FALSE(InkOf(windows.mode).text.empty());
    // The top preview box shows the column's last entry, as in the preview tests above.
    EXPECT_EQ(PixelAt(windows.next, 32, 42), PixelOf(session.currentColors[session.game->nextColumn[2]]));
}
