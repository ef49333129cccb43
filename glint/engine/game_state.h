#pragma once
// The one game object: a copy of the settings of the game in play, the well, the
// falling column and its preview, the counters, the windows it draws into and its
// drawing surfaces. Its operations are spread over the engine (state, falling
// column, resolution) and the presentation (block painter, panels).
#include <windows.h>

#include <vector>

struct ScoreRecord;

class GameState {
public:
    GameState(HWND hwndMain, HWND hwndBoard, HWND hwndScore, HWND hwndLevel, HWND hwndMode,
              HWND hwndNext, HWND hwndScoreList, const BYTE* waveData, COLORREF* palette,
              ScoreRecord* scoreRecords);
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Game state and board.
    void Configure(int width, int height, int colorCount, int criticalMass, int columnLength,
                   int cellSize, int sound, int showNext);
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

    // Block painter.
    void PaintTiles();
    void PaintColumnImage();
    void DrawCell(int col, int row, int colour, int flash);
    void DrawColumn();
    void EraseColumn();
    void DrawBoard();

    // Preview and panels.
    void DrawNext();
    void ClearWindows();
    void DrawNumber(HWND panel, int value);
    void DrawMode();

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
    int rankRow = 0;   // row of the live entry in the score table
    int columnsSpawned = 0;
    int level = 0;
    const BYTE* waveData; // the sound played per removed group
    UINT msgGameOver;
    UINT msgSetSpeed;
    HWND hwndMain;
    HWND hwndBoard;
    HWND hwndScore;
    HWND hwndLevel;
    HWND hwndMode;
    HWND hwndNext;
    HWND hwndScoreList;
    COLORREF* palette;         // the live colour table, 14 entries
    ScoreRecord* scoreRecords; // the score table, 10 rows
    int hidden = 0;            // paused or minimised: blocks show as black tiles
    HDC hdcBoard;              // the board window's context, held for the object's life
    HDC hdcTiles;
    HDC hdcColumn;
    HBITMAP hbmTiles;
    HBITMAP hbmTilesOld;
    HBITMAP hbmColumn;
    HBITMAP hbmColumnOld;
    HPEN hpenMenu;
    int sound = 0;
    int showNext = 0;

private:
    void ReplaceImages();
};

// The one game object of the process; nullptr while there is none.
extern GameState* game;
