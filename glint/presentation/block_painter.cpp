// The block painter: a tile image with a plain and a flashing tile per colour,
// the falling column's own image, and the cell and column drawing that copies
// from them straight into the board window's held context.
#include "presentation/window_view.h"

#include "engine/game_state.h"
#include "presentation/background.h"
#include "presentation/block_symbols.h"

// The old bitmaps are selected back in first because GDI does not delete a bitmap still selected
// into a context. The tile image has colorCount+1 columns of c pixels; row 0 holds plain tiles and
// row 1 flashing ones. The column image is one cell wide and is left for PaintColumnImage to fill.
void WindowView::ReplaceImages(const GameState& g)
{
    const int c = g.cellSize;
    SelectObject(hdcTiles, hbmTilesOld);
    DeleteObject(hbmTiles);
    hbmTiles = CreateCompatibleBitmap(hdcBoard, (g.colorCount + 1) * c, 2 * c);
    SelectObject(hdcTiles, hbmTiles);
    PaintTiles(g);

    SelectObject(hdcColumn, hbmColumnOld);
    DeleteObject(hbmColumn);
    hbmColumn = CreateCompatibleBitmap(hdcBoard, c, g.columnLength * c);
    SelectObject(hdcColumn, hbmColumn);
}

void WindowView::PaintTiles(const GameState& g)
{
    const int c = g.cellSize;
    // Colour 0 gets a tile too. DrawColumn and DrawCell copy it when the board is hidden.
    for (int i = 0; i <= g.colorCount; ++i) {
        for (int k = 0; k < 2; ++k) {
            const COLORREF colour = palette[i];
            HBRUSH brush = k == 0 ? CreateSolidBrush(colour) : CreateHatchBrush(HS_DIAGCROSS, colour);
            HPEN pen = CreatePen(PS_SOLID, 1, colour);
            HGDIOBJ oldBrush = SelectObject(hdcTiles, brush);
            HGDIOBJ oldPen = SelectObject(hdcTiles, pen);
            RECT tile{i * c, k * c, i * c + c, k * c + c};
            // BF_ADJUST shrinks tile inside the bevel. The Rectangle then fills the inner area
            // with the solid or hatched brush.
            DrawEdge(hdcTiles, &tile, k == 0 ? BDR_RAISEDINNER : BDR_SUNKENINNER, BF_RECT | BF_ADJUST);
            Rectangle(hdcTiles, i * c + 1, k * c + 1, i * c + c - 1, k * c + c - 1);
            if (symbols) DrawBlockSymbol(hdcTiles, i * c, k * c, c, i, colour);
            SelectObject(hdcTiles, oldBrush);
            SelectObject(hdcTiles, oldPen);
            DeleteObject(brush);
            DeleteObject(pen);
        }
    }
}

void WindowView::PaintColumnImage(const GameState& g)
{
    const int c = g.cellSize;
    // column[0] goes to the bottom cell: with columnLength 3, column[0] lands at y 2c and
    // column[2] at y 0.
    for (int i = 0; i < g.columnLength; ++i)
        BitBlt(hdcColumn, 0, (g.columnLength - 1 - i) * c, c, c, hdcTiles, c * g.column[i], 0, SRCCOPY);
}

void WindowView::DrawCell(const GameState& g, int col, int row, int colour, int flash)
{
    const int c = g.cellSize;
    const int x = col * c;
    // Rows count upwards from the bottom. With height 18, row 0 is drawn at y 17c.
    const int y = (g.height - row - 1) * c;
    // A hidden board draws every cell from the tile image, even an empty one, so colour 0 shows as
    // its tile instead of the background.
    if (colour != 0 || g.hidden) {
        BitBlt(hdcBoard, x, y, c, c, hdcTiles, colour * c, flash ? c : 0, SRCCOPY);
    } else {
        RECT cell{x, y, x + c, y + c};
        FillRect(hdcBoard, &cell, MenuBrush());
    }
}

void WindowView::DrawColumn(const GameState& g)
{
    const int c = g.cellSize;
    const int x = g.columnX * c;
    // columnRow is the column's bottom row. With height 18, columnRow 0 and length 3, the top is
    // at y 15c.
    const int y = (g.height - g.columnRow - g.columnLength) * c;
    if (!g.hidden) {
        BitBlt(hdcBoard, x, y, c, g.columnLength * c, hdcColumn, 0, 0, SRCCOPY);
        return;
    }
    // While hidden, each cell of the column shows colour 0's plain tile instead of its colours.
    for (int i = 0; i < g.columnLength; ++i)
        BitBlt(hdcBoard, x, y + (g.columnLength - 1 - i) * c, c, c, hdcTiles, 0, 0, SRCCOPY);
}

void WindowView::EraseColumn(const GameState& g)
{
    const int c = g.cellSize;
    RECT area{g.columnX * c, (g.height - g.columnRow - g.columnLength) * c, g.columnX * c + c,
              (g.height - g.columnRow) * c};
    FillRect(hdcBoard, &area, MenuBrush());
}
