// The game object: applying settings, a new game, and redrawing its panels.
#include "engine/game_state.h"

#include "engine/random.h"

#include <algorithm>

GameState::GameState(GameView& view_) : view(view_) {}

// The sizes are multiplied as size_t so that width * height is not computed in int. This is the
// only place that seeds the random numbers. Setting columnX = width and columnRow = height keeps
// the column out of the well until NewGame.
void GameState::Configure(int width_, int height_, int colorCount_, int criticalMass_, int columnLength_, int cellSize_,
                          int sound_, int showNext_)
{
    width = width_;
    height = height_;
    colorCount = colorCount_;
    criticalMass = criticalMass_;
    columnLength = columnLength_;
    cellSize = cellSize_;
    sound = sound_;
    showNext = showNext_;
    score = 0;
    level = 0;
    rankRow = 9;

    board.assign(std::size_t(width) * std::size_t(height), 0);
    marks.assign(board.size(), 0);
    column.assign(std::size_t(columnLength), 0);
    nextColumn.assign(std::size_t(columnLength), 0);

    view.ReplaceImages(*this);
    SeedRandom(view.CalendarSeconds());
    ClearArrays();
    columnX = width;
    columnRow = height;
}

// The preview is filled first because SpawnColumn swaps it into play and then draws a new one.
// columnsSpawned ends at 1.
void GameState::NewGame()
{
    columnsSpawned = 0;
    score = 0;
    rankRow = 9;
    level = 0;
    view.SetSpeed(*this, 1000);
    ClearArrays();
    columnRow = height;
    columnX = width;
    for (int& colour : nextColumn) colour = RandomUpTo(colorCount - 1) + 1;
    SpawnColumn();
    RedrawPanels();
}

// nextColumn is left as it is.
void GameState::ClearArrays()
{
    std::fill(board.begin(), board.end(), 0);
    std::fill(marks.begin(), marks.end(), 0);
    std::fill(column.begin(), column.end(), 0);
}

void GameState::RedrawPanels()
{
    view.DrawNext(*this);
    view.DrawNumber(Panel::Level, level);
    view.DrawNumber(Panel::Score, score);
    view.DrawMode(*this);
}

void GameState::SetShowNext(int flag)
{
    showNext = flag;
    view.DrawNext(*this);
}

// Empty cells are skipped. While hidden, each occupied cell is drawn with colour 0.
void GameState::DrawBoard()
{
    for (int col = 0; col < width; ++col) {
        for (int row = 0; row < height; ++row) {
            const int colour = board[CellIndex(col, row)];
            if (colour != 0) view.DrawCell(*this, col, row, hidden ? 0 : colour, 0);
        }
    }
    view.DrawColumn(*this);
}
