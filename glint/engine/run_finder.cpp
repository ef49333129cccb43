#include "engine/run_finder.h"

namespace {

struct LineScan {
    const int* board;
    int* marks;
    int width;
    int height;
    int criticalMass;
    RunTotals totals;

    int Index(int col, int row) const { return col * height + row; }

    // Walks one line from (col, row) by (dc, dr) until it leaves the board.
    void Scan(int col, int row, int dc, int dr)
    {
        int length = 0;
        int previous = 0;
        for (int c = col, r = row; c >= 0 && c < width && r >= 0 && r < height; c += dc, r += dr) {
            const int colour = board[Index(c, r)];
            length = (length > 0 && colour != 0 && colour == previous) ? length + 1 : 1;
            previous = colour;
            if (length == criticalMass) {
                for (int k = 0; k < criticalMass; ++k) ++marks[Index(c - k * dc, r - k * dr)];
                ++totals.groups;
                totals.sum += criticalMass;
            } else if (length > criticalMass) {
                ++marks[Index(c, r)];
                totals.sum += length - criticalMass + 1;
            }
        }
    }
};

} // namespace

RunTotals FindRuns(const int* board, int* marks, int width, int height, int criticalMass)
{
    LineScan scan{board, marks, width, height, criticalMass, {}};
    for (int c = 0; c < width; ++c) scan.Scan(c, 0, 0, 1);           // columns, upwards
    for (int r = 0; r < height; ++r) scan.Scan(0, r, 1, 0);          // rows, rightwards
    for (int c = 0; c < width; ++c) scan.Scan(c, 0, 1, 1);           // rising diagonals from the bottom row
    for (int r = 1; r < height; ++r) scan.Scan(0, r, 1, 1);          // ... and from the leftmost column
    for (int c = 0; c < width; ++c) scan.Scan(c, 0, -1, 1);          // leaning diagonals from the bottom row
    for (int r = 1; r < height; ++r) scan.Scan(width - 1, r, -1, 1); // ... and from the rightmost column
    return scan.totals;
}
