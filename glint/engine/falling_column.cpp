// The falling column: spawning with the level rule, falling, sideways moves,
// colour rotations and swaps, and the drop.
#include "engine/game_state.h"

#include "engine/random.h"

#include <algorithm>
#include <utility>

namespace {
// The level rises after every 25 columns, and the fall interval never drops below 100 ms.
constexpr int kColumnsPerLevel = 25;
constexpr int kFastestInterval = 100;
} // namespace

// The preview becomes the column, which is parked at row height, above the well. The x position is
// drawn again until its top cell is free, which only ends if some top cell is empty.
// LandAndResolve returning 0 guarantees that before a spawn.
void GameState::SpawnColumn()
{
    columnRow = height;
    std::swap(column, nextColumn);
    view.PaintColumnImage(*this);
    do {
        columnX = RandomUpTo(width - 1);
    } while (board[CellIndex(columnX, height - 1)] != 0);
    for (int& colour : nextColumn) colour = RandomUpTo(colorCount - 1) + 1;

    // The count is taken before this spawn. For example, at the 26th spawn spawnedBefore is 25 and
    // 25 / 25 > 0, so the level becomes 26 / 25 = 1 and the interval (10 - 1) * 100 = 900. From
    // level 9 on, the interval stays at 100.
    const int spawnedBefore = columnsSpawned++;
    if (spawnedBefore / kColumnsPerLevel > level) {
        level = (spawnedBefore + 1) / kColumnsPerLevel;
        const int interval = std::max((10 - level) * 100, kFastestInterval);
        view.SetSpeed(*this, interval);
        view.DrawNumber(Panel::Level, level);
    }
    view.DrawNext(*this);
}

// Returns 0 at the bottom row or on a block. After a step, the cell just above the column's new
// top is cleared, since the top block has left it.
int GameState::FallStep()
{
    if (columnRow == 0 || board[CellIndex(columnX, columnRow - 1)] != 0) return 0;
    --columnRow;
    view.DrawColumn(*this);
    view.DrawCell(*this, columnX, columnRow + columnLength, 0, 0);
    return 1;
}

// When the column cannot fall, it lands, and a nonzero result means the top row is full.
void GameState::Tick()
{
    if (FallStep()) return;
    if (LandAndResolve())
        view.GameOver(*this);
    else
        SpawnColumn();
}

namespace {

// A row at or above the top of the well is free.
bool CellFree(const GameState& g, int col, int row) { return row >= g.height || g.board[g.CellIndex(col, row)] == 0; }

} // namespace

// Only the cell beside the bottom block is tested. CellFree treats rows at or above height as
// free, so a parked column moves too. The move stops at the first blocked step.
void GameState::MoveLeft(int count)
{
    for (int i = 0; i < count; ++i) {
        if (columnX < 1 || !CellFree(*this, columnX - 1, columnRow)) return;
        view.EraseColumn(*this);
        --columnX;
        view.DrawColumn(*this);
    }
}

void GameState::MoveRight(int count)
{
    for (int i = 0; i < count; ++i) {
        if (columnX >= width - 1 || !CellFree(*this, columnX + 1, columnRow)) return;
        view.EraseColumn(*this);
        ++columnX;
        view.DrawColumn(*this);
    }
}

void GameState::ShiftColorsUp()
{
    std::rotate(column.begin(), column.end() - 1, column.end()); // the top colour goes to the bottom
    view.PaintColumnImage(*this);
    view.DrawColumn(*this);
}

void GameState::ShiftColorsDown()
{
    std::rotate(column.begin(), column.begin() + 1, column.end()); // the bottom colour goes to the top
    view.PaintColumnImage(*this);
    view.DrawColumn(*this);
}

// An odd count swaps once and an even count leaves the colours, but both redraw.
void GameState::SwapMarginalColors(int count)
{
    if (count % 2 != 0) std::swap(column.front(), column.back());
    view.PaintColumnImage(*this);
    view.DrawColumn(*this);
}

// Each repeat falls all the way, lands and spawns, so a count of 2 lands two columns.
void GameState::DropColumn(int count)
{
    for (int i = 0; i < count; ++i) {
        while (FallStep()) {}
        if (LandAndResolve())
            view.GameOver(*this);
        else
            SpawnColumn();
    }
}
