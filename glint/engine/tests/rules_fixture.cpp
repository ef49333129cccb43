// The rules' fixture: the game object on the recording view.
#include "engine/tests/rules_fixture.h"

// Configure's own "images" call is cleared, so each test sees only the calls it causes.
void RulesTest::Configure(int width, int height, int colorCount, int criticalMass, int columnLength, int sound)
{
    game.Configure(width, height, colorCount, criticalMass, columnLength, 20, sound, 1);
    view.calls.clear();
}

// Only the listed cells are written and the rest of the board keeps its values; Fill never clears
// anything.
void RulesTest::Fill(const std::vector<std::vector<int>>& cells)
{
    for (std::size_t c = 0; c < cells.size(); ++c)
        for (std::size_t r = 0; r < cells[c].size(); ++r)
            game.board[std::size_t(game.CellIndex(int(c), int(r)))] = cells[c][r];
}

// A failed ASSERT only returns from this helper, and the calling test goes on.
void RulesTest::Place(int x, int row, std::vector<int> colours)
{
    ASSERT_EQ(int(colours.size()), game.columnLength);
    game.column = std::move(colours);
    game.columnX = x;
    game.columnRow = row;
}

// Skips falling and the length check and resolves at once; the result is LandAndResolve's, and
// tests read 1 as a full well.
int RulesTest::Land(int x, int row, std::vector<int> colours)
{
    game.column = std::move(colours);
    game.columnX = x;
    game.columnRow = row;
    return game.LandAndResolve();
}

std::vector<std::vector<int>> RulesTest::Well() const
{
    std::vector<std::vector<int>> well(std::size_t(game.width));
    // Each column stops at its first empty cell, so a column {1, 0, 2} reads as {1}.
    for (int c = 0; c < game.width; ++c)
        for (int r = 0; r < game.height && game.board[std::size_t(game.CellIndex(c, r))] != 0; ++r)
            well[std::size_t(c)].push_back(game.board[std::size_t(game.CellIndex(c, r))]);
    return well;
}

// At("cell", 2, 20) gives "cell 2,20".
std::string At(const char* what, int col, int row)
{
    return std::string(what) + " " + std::to_string(col) + "," + std::to_string(row);
}
