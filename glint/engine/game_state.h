#pragma once
// The one game object: a copy of the settings of the game in play, the well, the
// falling column and its preview, the counters and the flags: what the rules read and
// nothing else. It shows, sounds and ranks what it does through the view it is given,
// which keeps the colours, the sound and the score table, and knows nothing of windows.
#include "engine/game_view.h"

#include <vector>

class GameState {
public:
    // The view outlives the object.
    explicit GameState(GameView& view);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Game state and board.
    void Configure(int width, int height, int colorCount, int criticalMass, int columnLength, int cellSize, int sound,
                   int showNext);
    void NewGame();
    void ClearArrays();
    void RedrawPanels();
    void SetShowNext(int flag);

    // Falling column.
    void SpawnColumn();
    int FallStep();
    void Tick();
    void MoveLeft(int count);
    void MoveRight(int count);
    void ShiftColorsUp();
    void ShiftColorsDown();
    void SwapMarginalColors(int count);
    void DropColumn(int count);

    // Landing, matching and scoring.
    int LandAndResolve();
    void LockColumn();
    void RemoveMarked();

    // Every occupied cell (black tiles while hidden), then the falling column.
    void DrawBoard();

    // Cells are column-major: index = column * height + row, row 0 at the bottom.
    int CellIndex(int col, int row) const { return col * height + row; }

    std::vector<int> board;      // 0 empty, 1..colorCount a block
    std::vector<int> marks;      // per cell the number of runs found through it
    std::vector<int> column;     // falling column, element 0 at the bottom
    std::vector<int> nextColumn; // the preview
    int width = 0;
    int height = 0;
    int colorCount = 0;
    int criticalMass = 0;
    int columnLength = 0;
    int cellSize = 0;
    int columnX = 0;   // board column of the falling column
    int columnRow = 0; // board row of its bottom block; height = parked above the well
    int score = 0;
    int rankRow = 0; // row of the live entry in the score table
    int columnsSpawned = 0;
    int level = 0;
    int hidden = 0; // paused or minimised: blocks show as black tiles
    int sound = 0;
    int showNext = 0;

private:
    GameView& view;
};
