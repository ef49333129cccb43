#pragma once
// The game shown in the program's windows: the board window's held context with the
// tile and column images drawn in the live colour table, the four panels, the fall
// timer's speed, the sound and the pauses of a removal, and the game-over message. The score list's rows are the
// score table's business (its rank calls are completed above this layer).
#include "engine/game_view.h"

#include <windows.h>

#include <cstdint>

class WindowView : public GameView {
public:
    // The main window and its children, the sound played per removed group (a WAVE image)
    // and the live colour table of 14 entries; they outlive the view. Takes the board
    // window's context for the view's whole life.
    WindowView(HWND hwndMain, HWND hwndBoard, HWND hwndScore, HWND hwndLevel, HWND hwndMode, HWND hwndNext,
               HWND hwndScoreList, const std::uint8_t* waveData, const COLORREF* palette);
    ~WindowView() override;
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // Block painter.
    void ReplaceImages(const GameState& g) override;
    void PaintTiles(const GameState& g);
    void PaintColumnImage(const GameState& g) override;
    void DrawCell(const GameState& g, int col, int row, int colour, int flash) override;
    void DrawColumn(const GameState& g) override;
    void EraseColumn(const GameState& g) override;

    // Preview and panels.
    void DrawNext(const GameState& g) override;
    void DrawNumber(Panel panel, int value) override;
    void DrawNumber(HWND panel, int value);
    void DrawMode(const GameState& g) override;
    // A new game: the board and the Next panel cleared to the background.
    void ClearWindows();

    void FlashPause() override;
    void GroupPause(const GameState& g) override;
    void SetSpeed(const GameState& g, int interval) override;
    void GameOver(const GameState& g) override;
    std::uint32_t CalendarSeconds() override;

    HWND hwndMain;
    HWND hwndBoard;
    HWND hwndScore;
    HWND hwndLevel;
    HWND hwndMode;
    HWND hwndNext;
    HWND hwndScoreList;
    const std::uint8_t* waveData;
    unsigned msgGameOver;    // WM_GAMEOVER, to the main window
    unsigned msgSetSpeed;    // WM_SETSPEED, to the board window
    const COLORREF* palette; // entry 0 the blank tile, 1 to 12 the block colours
    HDC hdcBoard;            // the board window's context; all board drawing goes through it
    HDC hdcTiles;
    HDC hdcColumn;
    HBITMAP hbmTiles;
    HBITMAP hbmTilesOld;
    HBITMAP hbmColumn;
    HBITMAP hbmColumnOld;
    HPEN hpenMenu; // made and deleted with the view; nothing draws with it
    // Block colours carry a shape of their own, in the tiles and the preview (the
    // tiles are painted again when it changes).
    bool symbols = false;
};
