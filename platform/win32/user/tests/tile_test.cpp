// A game tile drawn the way the block painter draws it: rendered into a memory
// bitmap compatible with the board window's held context, then copied into a cell
// of the board, a child window with a static edge inside a headless main window.
#include "test_windows.h"

#include <filesystem>

namespace {

using namespace testwin;
using win32::testing::PixelAt;
using win32::testing::Pixels;
using win32::testing::PumpUntilIdle;

constexpr int kCell = 37;
constexpr int kHeight = 4; // rows of the little well
const COLORREF kColors[] = {RGB(0, 0, 0), RGB(255, 90, 0), RGB(32, 164, 44), RGB(33, 117, 217)};
constexpr int kColorCount = 3;

class Tile : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        Register("GST", reinterpret_cast<HBRUSH>(COLOR_MENU + 1));
        Register("Game", reinterpret_cast<HBRUSH>(COLOR_MENU + 1));
        main = Top(WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX, 100, 50, 300, 250, CreateMenu(), 0, nullptr, "GST");
        board = Child(main, 0, 5, 10, 3 * kCell + 2, kHeight * kCell + 2, WS_VISIBLE, WS_EX_STATICEDGE, "Game");
        hdc_board = GetDC(board);
        tiles = CreateCompatibleDC(hdc_board);
        bitmap = CreateCompatibleBitmap(hdc_board, (kColorCount + 1) * kCell, 2 * kCell);
        old_bitmap = SelectObject(tiles, bitmap);
        PaintTiles();
        PumpUntilIdle();
    }
    void TearDown() override
    {
        SelectObject(tiles, old_bitmap);
        DeleteObject(bitmap);
        DeleteDC(tiles);
        ReleaseDC(board, hdc_board);
        UserTest::TearDown();
    }

    void PaintTiles()
    {
        for (int i = 0; i <= kColorCount; ++i)
            for (int k = 0; k < 2; ++k) {
                HBRUSH brush = k == 0 ? CreateSolidBrush(kColors[i]) : CreateHatchBrush(HS_DIAGCROSS, kColors[i]);
                HPEN pen = CreatePen(PS_SOLID, 1, kColors[i]);
                HGDIOBJ old_brush = SelectObject(tiles, brush);
                HGDIOBJ old_pen = SelectObject(tiles, pen);
                RECT r{i * kCell, k * kCell, i * kCell + kCell, k * kCell + kCell};
                DrawEdge(tiles, &r, k == 0 ? BDR_RAISEDINNER : BDR_SUNKENINNER, BF_RECT | BF_ADJUST);
                Rectangle(tiles, i * kCell + 1, k * kCell + 1, i * kCell + kCell - 1, k * kCell + kCell - 1);
                SelectObject(tiles, old_brush);
                SelectObject(tiles, old_pen);
                DeleteObject(brush);
                DeleteObject(pen);
            }
    }

    void DrawCell(int col, int row, int colour, int flash)
    {
        BitBlt(hdc_board, col * kCell, (kHeight - row - 1) * kCell, kCell, kCell, tiles, colour * kCell,
               flash ? kCell : 0, SRCCOPY);
    }

    HWND main{}, board{};
    HDC hdc_board{}, tiles{};
    HBITMAP bitmap{};
    HGDIOBJ old_bitmap{};
};

gfx::Pixel sys(int index) { return Px(GetSysColor(index)); }

TEST_F(Tile, RaisedAndFlashingTilesLandPixelExactInTheBoardWindow)
{
    DrawCell(1, 0, 2, 0); // a raised green tile in the bottom row
    DrawCell(2, 3, 1, 1); // a flashing orange tile in the top row
    PumpUntilIdle();

    // Raised: light bevel above and left, dark below and right (dark owns the two
    // mixed corners), then the colour all the way in: ring and fill are the same.
    const int x0 = kCell, y0 = (kHeight - 1) * kCell;
    const gfx::Pixel green = Px(kColors[2]);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            gfx::Pixel want = green;
            if (x == kCell - 1 || y == kCell - 1)
                want = sys(COLOR_BTNSHADOW);
            else if (x == 0 || y == 0)
                want = sys(COLOR_BTNHIGHLIGHT);
            ASSERT_EQ(PixelAt(board, x0 + x, y0 + y), want) << "raised tile at " << x << "," << y;
        }

    // Flashing: sunken bevel, a ring of the colour, and a diagonal cross-hatch of the
    // colour over white, aligned to the tile picture's own origin.
    const int fx = 2 * kCell, fy = 0;
    const gfx::Pixel orange = Px(kColors[1]);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            gfx::Pixel want;
            if (x == kCell - 1 || y == kCell - 1) {
                want = sys(COLOR_3DLIGHT);
            } else if (x == 0 || y == 0) {
                want = sys(COLOR_3DDKSHADOW);
            } else if (x == 1 || y == 1 || x == kCell - 2 || y == kCell - 2) {
                want = orange;
            } else {
                int px = (1 * kCell + x) % 8, py = (kCell + y) % 8; // place in the tile picture
                want = (px == py || px == 7 - py) ? orange : 0xFFFFFF;
            }
            ASSERT_EQ(PixelAt(board, fx + x, fy + y), want) << "flashing tile at " << x << "," << y;
        }

    // The board's static edge around it, and the empty cells in the menu colour.
    gfx::Surface whole = Pixels(board, false);
    EXPECT_EQ(whole.at(0, 0), sys(COLOR_BTNSHADOW));
    EXPECT_EQ(whole.at(whole.width() - 1, whole.height() - 1), sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(PixelAt(board, 5, 5), sys(COLOR_MENU));

    // And the host shows the same pixels.
    const auto* shown = host().window(win32::testing::HostWindow(main));
    ASSERT_NE(shown, nullptr);
    POINT p{x0 + 10, y0 + 10};
    MapWindowPoints(board, main, &p, 1);
    RECT wr;
    GetWindowRect(main, &wr);
    POINT origin{0, 0};
    ClientToScreen(main, &origin);
    EXPECT_EQ(shown->pixels.at(p.x + origin.x - wr.left, p.y + origin.y - wr.top), green);

    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    EXPECT_TRUE(win32::testing::SavePng(main, std::string(TEST_OUTPUT_DIR) + "/user_game_tile.png"));
}

// A column right after it spawns stands above the well: what lies above the board's
// client area is clipped away, and nothing reaches the main window or the edge.
TEST_F(Tile, DrawingAboveTheBoardIsClippedToItsClientArea)
{
    gfx::Surface before = Pixels(main, false);
    BitBlt(hdc_board, 0, -kCell + 5, kCell, kCell, tiles, 3 * kCell, 0, SRCCOPY);
    gfx::Surface after = Pixels(main, false);
    POINT board_origin{0, 0};
    MapWindowPoints(board, main, &board_origin, 1);
    RECT wr;
    GetWindowRect(main, &wr);
    POINT client{0, 0};
    ClientToScreen(main, &client);
    int ox = board_origin.x + client.x - wr.left, oy = board_origin.y + client.y - wr.top; // in the window
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.at(x, y) != before.at(x, y)) {
                ++changed;
                ASSERT_TRUE(x >= ox && x < ox + kCell && y >= oy && y < oy + 5) << x << "," << y;
            }
    EXPECT_EQ(changed, kCell * 5); // the tile's bottom five rows
}

} // namespace
