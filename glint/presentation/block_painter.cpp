// The block painter: a tile image with a plain and a flashing tile per colour,
// the falling column's own image, and the cell and column drawing that copies
// from them straight into the board window's held context.
#include "engine/game_state.h"

#include "presentation/background.h"

void GameState::ReplaceImages()
{
    const int c = cellSize;
    SelectObject(hdcTiles, hbmTilesOld);
    DeleteObject(hbmTiles);
    hbmTiles = CreateCompatibleBitmap(hdcBoard, (colorCount + 1) * c, 2 * c);
    SelectObject(hdcTiles, hbmTiles);
    PaintTiles();

    SelectObject(hdcColumn, hbmColumnOld);
    DeleteObject(hbmColumn);
    hbmColumn = CreateCompatibleBitmap(hdcBoard, c, columnLength * c);
    SelectObject(hdcColumn, hbmColumn);
}

void GameState::PaintTiles()
{
    const int c = cellSize;
    for (int i = 0; i <= colorCount; ++i) {
        for (int k = 0; k < 2; ++k) {
            const COLORREF colour = palette[i];
            HBRUSH brush = k == 0 ? CreateSolidBrush(colour) : CreateHatchBrush(HS_DIAGCROSS, colour);
            HPEN pen = CreatePen(PS_SOLID, 1, colour);
            HGDIOBJ oldBrush = SelectObject(hdcTiles, brush);
            HGDIOBJ oldPen = SelectObject(hdcTiles, pen);
            RECT tile{i * c, k * c, i * c + c, k * c + c};
            DrawEdge(hdcTiles, &tile, k == 0 ? BDR_RAISEDINNER : BDR_SUNKENINNER, BF_RECT | BF_ADJUST);
            Rectangle(hdcTiles, i * c + 1, k * c + 1, i * c + c - 1, k * c + c - 1);
            SelectObject(hdcTiles, oldBrush);
            SelectObject(hdcTiles, oldPen);
            DeleteObject(brush);
            DeleteObject(pen);
        }
    }
}

void GameState::PaintColumnImage()
{
    const int c = cellSize;
    for (int i = 0; i < columnLength; ++i)
        BitBlt(hdcColumn, 0, (columnLength - 1 - i) * c, c, c, hdcTiles, c * column[i], 0, SRCCOPY);
}

void GameState::DrawCell(int col, int row, int colour, int flash)
{
    const int c = cellSize;
    const int x = col * c;
    const int y = (height - row - 1) * c;
    if (colour != 0 || hidden) {
        BitBlt(hdcBoard, x, y, c, c, hdcTiles, colour * c, flash ? c : 0, SRCCOPY);
    } else {
        RECT cell{x, y, x + c, y + c};
        FillRect(hdcBoard, &cell, MenuBrush());
    }
}

void GameState::DrawColumn()
{
    const int c = cellSize;
    const int x = columnX * c;
    const int y = (height - columnRow - columnLength) * c;
    if (!hidden) {
        BitBlt(hdcBoard, x, y, c, columnLength * c, hdcColumn, 0, 0, SRCCOPY);
        return;
    }
    for (int i = 0; i < columnLength; ++i)
        BitBlt(hdcBoard, x, y + (columnLength - 1 - i) * c, c, c, hdcTiles, 0, 0, SRCCOPY);
}

void GameState::EraseColumn()
{
    const int c = cellSize;
    RECT area{columnX * c, (height - columnRow - columnLength) * c, columnX * c + c,
              (height - columnRow) * c};
    FillRect(hdcBoard, &area, MenuBrush());
}

void GameState::DrawBoard()
{
    for (int col = 0; col < width; ++col) {
        for (int row = 0; row < height; ++row) {
            const int colour = board[CellIndex(col, row)];
            if (colour != 0)
                DrawCell(col, row, hidden ? 0 : colour, 0);
        }
    }
    DrawColumn();
}
