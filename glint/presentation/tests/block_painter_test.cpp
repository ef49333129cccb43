// The block painter: tiles of every colour style, hidden cells, the column image, and
// drawing that makes no graphic objects.
#include "shell/tests/game_fixture.h"
#include "presentation/window_view.h"

#include "presentation/colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

using win32::testing::PixelAt;
using win32::testing::Pixels;

namespace {

// The cell size of every test here; ExpectTile's probe points at 10 and 19 assume 20-pixel cells.
constexpr int kCell = 20;
// The menu colour that ClearWindows and empty cells paint.
const gfx::Pixel kBackground = PixelOf(GetSysColor(COLOR_MENU));

class BlockPainter : public GameTest {
protected:
    void SetUp() override
    {
        GameSettingsRecord s = kDefaultGameSettings;
        s.colorCount = 12;
        windows.Start(s, kCell);
        windows.NewGame();
        // Cleared so every cell starts as plain background.
        session.view->ClearWindows();
    }
    // Puts the falling column at (x, row) with the given colours, bottom first.
    void Place(int x, int row, std::vector<int> colours)
    {
        session.game->column = std::move(colours);
        session.game->columnX = x;
        session.game->columnRow = row;
        // The column image is made from the colours, so it is rebuilt here, as the tests below
        // also do before drawing the column.
        session.view->PaintColumnImage(*session.game);
    }
    // Pixel (x, y) of the board cell (col, row).
    gfx::Pixel At(int col, int row, int x, int y)
    {
        // Row 0 is the bottom of the well, so the vertical offset counts from the top: row r of a
        // well H high starts (H - r - 1) * 20 pixels down.
        return PixelAt(windows.board, col * kCell + x, (session.game->height - row - 1) * kCell + y);
    }
    // Checks the cell against a tile of the colour: bevel, ring, and a solid or
    // cross-hatched interior.
    void ExpectTile(int col, int row, COLORREF colour, bool flash, const std::string& what)
    {
        const gfx::Pixel c = PixelOf(colour);
        // A flashing tile swaps its bevel: dark shadow on the top and left, light on the bottom
        // and right.
        const gfx::Pixel light = PixelOf(GetSysColor(flash ? COLOR_3DDKSHADOW : COLOR_3DHIGHLIGHT));
        const gfx::Pixel dark = PixelOf(GetSysColor(flash ? COLOR_3DLIGHT : COLOR_3DSHADOW));
        const int last = kCell - 1;
        EXPECT_EQ(At(col, row, 0, 10), light) << what << ": left bevel";
        EXPECT_EQ(At(col, row, 10, 0), light) << what << ": top bevel";
        EXPECT_EQ(At(col, row, last, 10), dark) << what << ": right bevel";
        EXPECT_EQ(At(col, row, 10, last), dark) << what << ": bottom bevel";
        for (int i = 1; i < last; ++i) {
            EXPECT_EQ(At(col, row, 1, i), c) << what << ": ring at " << i;
            EXPECT_EQ(At(col, row, last - 1, i), c) << what << ": ring at " << i;
        }
        std::set<gfx::Pixel> interior;
        for (int y = 2; y < last - 1; ++y)
            for (int x = 2; x < last - 1; ++x) interior.insert(At(col, row, x, y));
        // The interior, from 2 to 17, must hold exactly these colours: only the block colour when
        // plain, both it and white when cross-hatched.
        const std::set<gfx::Pixel> want = flash ? std::set<gfx::Pixel>{c, gfx::rgb(255, 255, 255)} : std::set{c};
        EXPECT_EQ(interior, want) << what << ": interior";
    }
};

} // namespace

TEST_F(BlockPainter, PlainAndFlashingTilesOfEveryColourStyle)
{
    struct Style {
        const char* name;
        ColorStyle style;
        const COLORREF* table;
    };
    // On a display of 16 million colours the nearest colours are the dithered ones.
    for (const Style& s :
         {Style{"Dithered", ColorStyle::Dithered, DitheredColors}, Style{"Solid", ColorStyle::Solid, DitheredColors},
          Style{"VGA", ColorStyle::Vga, VgaColors}}) {
        FillColorTable(session.currentColors, s.style, windows.main);
        EXPECT_TRUE(std::equal(std::begin(session.currentColors), std::end(session.currentColors), s.table)) << s.name;
        // The tiles are built from the live table, so they are repainted after each change of
        // style.
        session.view->PaintTiles(*session.game);
        for (int colour = 1; colour <= 12; ++colour) {
            // Colours 1..6 go to row 0 and 7..12 to row 2, each with its flashing copy one row up;
            // colour 8, for one, lands in column 1, rows 2 and 3.
            const int col = (colour - 1) % 6, row = (colour - 1) / 6 * 2;
            session.view->DrawCell(*session.game, col, row, colour, 0);
            session.view->DrawCell(*session.game, col, row + 1, colour, 1);
            ExpectTile(col, row, s.table[colour], false, std::string(s.name) + " plain " + std::to_string(colour));
            ExpectTile(col, row + 1, s.table[colour], true, std::string(s.name) + " flash " + std::to_string(colour));
        }
    }
}

TEST_F(BlockPainter, EmptyCellsAreBackgroundUnlessHiddenThenBlackTiles)
{
    session.view->DrawCell(*session.game, 2, 3, 4, 0);
    // Drawing colour 0 over a block must restore the background in every pixel, not only the
    // centre.
    session.view->DrawCell(*session.game, 2, 3, 0, 0);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) ASSERT_EQ(At(2, 3, x, y), kBackground) << x << "," << y;
    // Hidden, an empty cell becomes a black tile.
    session.game->hidden = 1;
    session.view->DrawCell(*session.game, 2, 3, 0, 0);
    ExpectTile(2, 3, RGB(0, 0, 0), false, "hidden");
}

TEST_F(BlockPainter, TheColumnImageStandsTheRightWayUpAndTurnsBlackWhenHidden)
{
    session.game->column = {1, 2, 3};
    session.view->PaintColumnImage(*session.game);
    session.game->columnX = 4;
    session.game->columnRow = 6;
    session.view->DrawColumn(*session.game);
    // column[0] is the bottom block: colour 1 at row 6 and colour 3 at row 8, with rows 5 and 9
    // left alone.
    for (int i = 0; i < 3; ++i) ExpectTile(4, 6 + i, DitheredColors[i + 1], false, "block " + std::to_string(i));
    EXPECT_EQ(At(4, 5, 10, 10), kBackground);
    EXPECT_EQ(At(4, 9, 10, 10), kBackground);

    session.game->hidden = 1;
    // Hidden, the same draw shows black tiles without rebuilding the image.
    session.view->DrawColumn(*session.game);
    for (int i = 0; i < 3; ++i) ExpectTile(4, 6 + i, RGB(0, 0, 0), false, "hidden block " + std::to_string(i));

    session.game->hidden = 0;
    session.view->EraseColumn(*session.game);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(4, 6 + i, 10, 10), kBackground);
}

TEST_F(BlockPainter, AMoveLeavesNoTracesAlsoPartlyAboveTheTop)
{
    // Row 5 lies inside the well; row 16 is the case with part of the column above the top.
    for (int row : {5, 16}) {
        session.view->ClearWindows();
        Place(2, row, {1, 2, 3});
        session.view->DrawColumn(*session.game);
        session.game->MoveRight(1);
        // The board after the move must equal a cleared board with the column drawn only at its
        // new place, so any pixel left at the old place fails the test.
        const gfx::Surface after = Pixels(windows.board);
        session.view->ClearWindows();
        session.view->DrawColumn(*session.game);
        EXPECT_EQ(after.pixels(), Pixels(windows.board).pixels()) << "row " << row;
    }
}

TEST_F(BlockPainter, AColumnParkedAboveTheWellMovesSidewaysWithoutShowing)
{
    Place(2, 18, {1, 2, 3});
    const gfx::Surface before = Pixels(windows.board);
    // Moving left by 2 from x 2 reaches x 0, and nothing on the board changes.
    session.game->MoveLeft(2);
    EXPECT_EQ(session.game->columnX, 0);
    EXPECT_EQ(Pixels(windows.board).pixels(), before.pixels());
}

TEST_F(BlockPainter, DrawBoardShowsBlocksAndTheColumnOrBlackTilesWhileHidden)
{
    session.game->board[session.game->CellIndex(0, 0)] = 5;
    session.game->board[session.game->CellIndex(1, 0)] = 7;
    session.game->column = {2, 2, 2};
    session.view->PaintColumnImage(*session.game);
    session.game->columnX = 3;
    session.game->columnRow = 10;
    session.game->hidden = 1;
    session.game->DrawBoard();
    ExpectTile(0, 0, RGB(0, 0, 0), false, "hidden block");
    ExpectTile(1, 0, RGB(0, 0, 0), false, "hidden block");
    // A three-block column at row 10 covers rows 10 to 12; row 11 checks its middle.
    ExpectTile(3, 11, RGB(0, 0, 0), false, "hidden column");
    EXPECT_EQ(At(2, 0, 10, 10), kBackground); // empty cells stay background
    session.game->hidden = 0;
    session.game->DrawBoard();
    ExpectTile(0, 0, DitheredColors[5], false, "block");
    ExpectTile(1, 0, DitheredColors[7], false, "block");
    ExpectTile(3, 11, DitheredColors[2], false, "column");
}

namespace {

// How many graphic objects (brushes, pens, fonts, bitmaps, contexts) `act` made:
// handles are handed out in rising order and never reused.
int ObjectsMadeBy(const std::function<void()>& act)
{
    // The probe makes and deletes a brush and returns its handle value.
    auto probe = [] {
        HBRUSH b = CreateSolidBrush(0);
        DeleteObject(b);
        return reinterpret_cast<std::uintptr_t>(b);
    };
    // Two probes in a row give the distance between consecutive handles.
    const std::uintptr_t a = probe(), b = probe(), step = b - a;
    act();
    // If act made n objects, the next probe is n + 1 steps past b; with n = 0 it is one step, and
    // 1 - 1 gives 0.
    return int((probe() - b) / step) - 1;
}

} // namespace

TEST_F(BlockPainter, OnlyRenderingTheTilesMakesBrushesAndPens)
{
    session.game->column = {1, 2, 3};
    session.view->PaintColumnImage(*session.game);
    session.game->columnX = 2;
    session.game->columnRow = 8;
    session.view->DrawColumn(*session.game);
    // Moving, falling, shifting, drawing a cell and redrawing the board must all reuse the
    // prebuilt tiles.
    EXPECT_EQ(ObjectsMadeBy([&] { session.game->MoveLeft(1); }), 0);
    EXPECT_EQ(ObjectsMadeBy([&] { session.game->FallStep(); }), 0);
    EXPECT_EQ(ObjectsMadeBy([&] { session.game->ShiftColorsUp(); }), 0);
    EXPECT_EQ(ObjectsMadeBy([&] { session.view->DrawCell(*session.game, 0, 0, 3, 1); }), 0);
    EXPECT_EQ(ObjectsMadeBy([&] { session.game->DrawBoard(); }), 0);
    // A brush and a pen per tile: 13 colours, two kinds.
    EXPECT_EQ(ObjectsMadeBy([&] { session.view->PaintTiles(*session.game); }), 13 * 2 * 2);
}
