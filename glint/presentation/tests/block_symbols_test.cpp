// Symbols on blocks: every colour's shape tells it from every other to a player who sees
// only grey, in each colour style and at the smallest and largest tile sizes; flashing
// tiles and the preview carry them, the black tiles of a hidden game do not, and with
// symbols off the tiles are exactly those without the option.
#include "shell/tests/game_fixture.h"
#include "presentation/window_view.h"

#include "presentation/colors.h"
#include "presentation/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using win32::testing::Pixels;

namespace {

using Tile = std::vector<COLORREF>; // c x c, row by row

int Grey(COLORREF c) { return (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c)) / 1000; }

class BlockSymbols : public GameTest {
protected:
    void SetUp() override
    {
        GameSettingsRecord s = kDefaultGameSettings;
        s.colorCount = 12;
        windows.Start(s, 20);
    }
    void Paint(int cellSize, bool symbols)
    {
        session.view->symbols = symbols;
        session.game->Configure(session.game->width, session.game->height, 12, session.game->criticalMass,
                                session.game->columnLength, cellSize, 0, 1);
    }
    // The tile of a colour index and kind as the tile image holds it.
    Tile TileOf(int colour, int kind)
    {
        const int c = session.game->cellSize;
        Tile t(std::size_t(c * c));
        for (int y = 0; y < c; ++y)
            for (int x = 0; x < c; ++x)
                t[std::size_t(y * c + x)] = GetPixel(session.view->hdcTiles, colour * c + x, kind * c + y);
        return t;
    }
    // What a player without colour vision tells from the block's own shade: the pixels
    // inside the ring whose grey stands well apart from the block colour's grey.
    std::vector<bool> ShapeInGrey(const Tile& t, COLORREF fill)
    {
        const int c = session.game->cellSize;
        std::vector<bool> shape(t.size(), false);
        for (int y = 2; y < c - 2; ++y)
            for (int x = 2; x < c - 2; ++x)
                shape[std::size_t(y * c + x)] = std::abs(Grey(t[std::size_t(y * c + x)]) - Grey(fill)) > 48;
        return shape;
    }
};

// The smallest tiles the layout makes (the largest well on a small screen) and the
// largest (the smallest well on a large one).
int CellSizeFor(int workWidth, int workHeight, int width, int height)
{
    return ComputeLayout(8, 46, workWidth, workHeight, width, height).cellSize;
}

} // namespace

TEST_F(BlockSymbols, EveryColourHasAShapeOfItsOwnInGreyInEachStyleAndSize)
{
    const int sizes[] = {CellSizeFor(800, 600, 20, 30), CellSizeFor(1920, 1200, 3, 5)};
    ASSERT_LT(sizes[0], 20);
    ASSERT_GT(sizes[1], 150);
    for (ColorStyle style : {ColorStyle::Dithered, ColorStyle::Solid, ColorStyle::Vga}) {
        FillColorTable(session.currentColors, style, windows.main);
        for (int c : sizes) {
            Paint(c, true);
            const std::string what = "style " + std::to_string(int(style)) + ", tiles of " + std::to_string(c);
            std::vector<std::vector<bool>> shapes;
            for (int colour = 1; colour <= 12; ++colour) {
                shapes.push_back(ShapeInGrey(TileOf(colour, 0), session.currentColors[std::size_t(colour)]));
                // Centred: as far from the left as from the right, from the top as from the bottom.
                int left = c, right = -1, top = c, bottom = -1;
                for (int y = 0; y < c; ++y)
                    for (int x = 0; x < c; ++x)
                        if (shapes.back()[std::size_t(y * c + x)]) {
                            left = std::min(left, x), right = std::max(right, x);
                            top = std::min(top, y), bottom = std::max(bottom, y);
                        }
                ASSERT_GE(right, 0) << what << ": colour " << colour << " shows no shape";
                EXPECT_LE(std::abs(left - (c - 1 - right)), 1) << what << ": colour " << colour;
                EXPECT_LE(std::abs(top - (c - 1 - bottom)), std::max(1, c / 10)) << what << ": colour " << colour;
            }
            for (int a = 0; a < 12; ++a)
                for (int b = a + 1; b < 12; ++b) {
                    int differing = 0, either = 0;
                    for (std::size_t i = 0; i < shapes[a].size(); ++i) {
                        differing += shapes[a][i] != shapes[b][i];
                        either += shapes[a][i] || shapes[b][i];
                    }
                    EXPECT_GE(differing, std::max(4, either / 10))
                        << what << ": colours " << a + 1 << " and " << b + 1 << " look alike in grey";
                }
        }
    }
}

TEST_F(BlockSymbols, FlashingTilesCarryTheShapeAndBlackTilesNone)
{
    Paint(24, false);
    const Tile blackWithout = TileOf(0, 0);
    std::vector<Tile> plainWithout, flashWithout;
    for (int colour = 1; colour <= 12; ++colour) {
        plainWithout.push_back(TileOf(colour, 0));
        flashWithout.push_back(TileOf(colour, 1));
    }
    Paint(24, true);
    EXPECT_EQ(TileOf(0, 0), blackWithout) << "a hidden game's black tiles show no shape";
    for (int colour = 1; colour <= 12; ++colour) {
        const Tile plain = TileOf(colour, 0), flash = TileOf(colour, 1);
        int shape = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] == plainWithout[std::size_t(colour - 1)][i]) continue;
            ++shape;
            EXPECT_EQ(flash[i], plain[i]) << "colour " << colour << ": the flashing tile's shape at " << i;
        }
        EXPECT_GT(shape, 20) << "colour " << colour;
        EXPECT_NE(flash, flashWithout[std::size_t(colour - 1)]);
    }
}

TEST_F(BlockSymbols, WithSymbolsOffTheTilesAreThoseWithoutTheOption)
{
    for (int c : {16, 20, 37}) {
        Paint(c, false);
        std::vector<Tile> before;
        for (int colour = 0; colour <= 12; ++colour)
            for (int kind = 0; kind < 2; ++kind) before.push_back(TileOf(colour, kind));
        Paint(c, true);
        Paint(c, false);
        std::size_t i = 0;
        for (int colour = 0; colour <= 12; ++colour)
            for (int kind = 0; kind < 2; ++kind)
                EXPECT_EQ(TileOf(colour, kind), before[i++]) << "tiles of " << c << ", colour " << colour;
    }
}

TEST_F(BlockSymbols, TheColumnAndThePreviewShowTheShapes)
{
    Paint(20, true);
    windows.NewGame();
    session.game->column = {1, 2, 3};
    session.game->nextColumn = {4, 5, 6};
    session.view->PaintColumnImage(*session.game);
    session.game->columnX = 2;
    session.game->columnRow = 8;
    session.view->DrawColumn(*session.game);
    session.view->DrawNext(*session.game);
    const gfx::Surface on = Pixels(windows.board), nextOn = Pixels(windows.next);

    session.view->symbols = false;
    session.view->PaintTiles(*session.game);
    session.view->PaintColumnImage(*session.game);
    session.view->DrawColumn(*session.game);
    session.view->DrawNext(*session.game);
    const gfx::Surface off = Pixels(windows.board), nextOff = Pixels(windows.next);
    EXPECT_GT(win32::testing::CountDiffering(on, off), 3 * 20);
    EXPECT_GT(win32::testing::CountDiffering(nextOn, nextOff), 3 * 20);

    // The preview switched off shows no boxes, and so no shapes.
    session.view->symbols = true;
    session.game->SetShowNext(0);
    const gfx::Surface hiddenWith = Pixels(windows.next);
    session.view->symbols = false;
    session.view->DrawNext(*session.game);
    EXPECT_EQ(win32::testing::CountDiffering(hiddenWith, Pixels(windows.next)), 0);
}
