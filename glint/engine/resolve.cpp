// Landing: the column is stored, runs are found, scored, flashed and removed,
// the blocks above fall, and the well is examined again with a growing chain factor.
#include "engine/game_state.h"

#include "engine/run_finder.h"

#include <climits>
#include <cstdint>

namespace {

// The score saturates instead of overflowing.
int AddPoints(int score, std::int64_t points)
{
    // The sum is computed in 64 bits, so a large chain is capped at INT_MAX instead of wrapping.
    const std::int64_t total = std::int64_t(score) + points;
    return total > INT_MAX ? INT_MAX : int(total);
}

} // namespace

// Blocks at or above height are dropped. For example, a column of 3 locked at row 16 of 18 stores
// rows 16 and 17, and the third block is lost.
void GameState::LockColumn()
{
    for (int i = 0; i < columnLength && columnRow + i < height; ++i)
        board[CellIndex(columnX, columnRow + i)] = column[i];
}

// Passes repeat until FindRuns finds nothing, and each pass scores sum × chain × groups. For
// example, with a critical mass of 3, one run of three scores 3 in the first pass and 3 × 2 × 1 =
// 6 in the second. The function returns 1 only when every cell of the top row is occupied.
int GameState::LandAndResolve()
{
    LockColumn();
    columnRow = height;
    int chain = 1, groups = 0;
    for (RunTotals runs = FindRuns(board.data(), marks.data(), width, height, criticalMass); runs.sum != 0;
         runs = FindRuns(board.data(), marks.data(), width, height, criticalMass)) {
        score = AddPoints(score, std::int64_t(runs.sum) * chain * runs.groups);
        ++chain;
        groups += runs.groups;
        // RemoveMarked zeroes marks, which FindRuns requires on its next call.
        RemoveMarked();
        for (int g = 0; g < runs.groups; ++g) view.GroupPause(*this);
        view.DrawNumber(Panel::Score, score);
        const int oldRow = rankRow;
        view.UpdateRank(*this);
        view.RefreshScoreRows(*this, rankRow, oldRow);
    }
    // Passes is chain - 1, so a landing that removes nothing reports 0 passes.
    view.ColumnLanded(*this, chain - 1, groups);
    for (int c = 0; c < width; ++c) {
        if (board[CellIndex(c, height - 1)] == 0) return 0;
    }
    return 1;
}

// First, every marked cell is drawn flashing and cleared, followed by one pause. Then each column
// is compacted downward: w is the lowest row not yet refilled, a moved block is cleared at its old
// row and drawn at w, and the rows from w up are cleared.
void GameState::RemoveMarked()
{
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            const int i = CellIndex(c, r);
            if (marks[i] != 0) {
                view.DrawCell(*this, c, r, board[i], 1);
                marks[i] = 0;
                board[i] = 0;
            }
        }
    }
    view.FlashPause();

    for (int c = 0; c < width; ++c) {
        int w = 0;
        for (int r = 0; r < height; ++r) {
            const int colour = board[CellIndex(c, r)];
            if (colour == 0) continue;
            if (r != w) {
                view.DrawCell(*this, c, r, 0, 0);
                board[CellIndex(c, w)] = colour;
                view.DrawCell(*this, c, w, colour, 0);
            }
            ++w;
        }
        for (int r = w; r < height; ++r) {
            board[CellIndex(c, r)] = 0;
            view.DrawCell(*this, c, r, 0, 0);
        }
    }
}
