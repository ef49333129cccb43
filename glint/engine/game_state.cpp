#include "engine/game_state.h"

#include "engine/messages.h"
#include "engine/random.h"

#include <algorithm>
#include <cstdint>

GameState* game = nullptr;

namespace {

// The calendar time in whole seconds since 1970.
std::uint32_t CalendarSeconds()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const std::uint64_t ticks = (std::uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr std::uint64_t kSecondsFrom1601To1970 = 11644473600ull;
    return std::uint32_t(ticks / 10000000ull - kSecondsFrom1601To1970);
}

} // namespace

GameState::GameState(HWND hwndMain_, HWND hwndBoard_, HWND hwndScore_, HWND hwndLevel_,
                     HWND hwndMode_, HWND hwndNext_, HWND hwndScoreList_, const BYTE* waveData_,
                     COLORREF* palette_, ScoreRecord* scoreRecords_)
    : waveData(waveData_), msgGameOver(WM_GAMEOVER), msgSetSpeed(WM_SETSPEED), hwndMain(hwndMain_),
      hwndBoard(hwndBoard_), hwndScore(hwndScore_), hwndLevel(hwndLevel_), hwndMode(hwndMode_),
      hwndNext(hwndNext_), hwndScoreList(hwndScoreList_), palette(palette_),
      scoreRecords(scoreRecords_)
{
    HDC screen = GetDC(hwndBoard);
    hdcTiles = CreateCompatibleDC(screen);
    hdcColumn = CreateCompatibleDC(screen);
    hbmTiles = CreateCompatibleBitmap(screen, 0, 0);
    hbmTilesOld = HBITMAP(SelectObject(hdcTiles, hbmTiles));
    hbmColumn = CreateCompatibleBitmap(screen, 0, 0);
    hbmColumnOld = HBITMAP(SelectObject(hdcColumn, hbmColumn));
    hdcBoard = screen;
    hpenMenu = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_MENU));
}

GameState::~GameState()
{
    SelectObject(hdcTiles, hbmTilesOld);
    DeleteObject(hbmTiles);
    DeleteDC(hdcTiles);
    SelectObject(hdcColumn, hbmColumnOld);
    DeleteObject(hbmColumn);
    DeleteDC(hdcColumn);
    DeleteObject(hpenMenu);
    ReleaseDC(hwndBoard, hdcBoard);
}

void GameState::Configure(int width_, int height_, int colorCount_, int criticalMass_,
                          int columnLength_, int cellSize_, int sound_, int showNext_)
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

    ReplaceImages();
    SeedRandom(CalendarSeconds());
    ClearArrays();
    columnX = width;
    columnRow = height;
}

void GameState::NewGame()
{
    columnsSpawned = 0;
    score = 0;
    rankRow = 9;
    level = 0;
    SendMessageA(hwndBoard, msgSetSpeed, 1000, 0);
    ClearArrays();
    columnRow = height;
    columnX = width;
    for (int& colour : nextColumn)
        colour = RandomUpTo(colorCount - 1) + 1;
    SpawnColumn();
    RedrawPanels();
}

void GameState::ClearArrays()
{
    std::fill(board.begin(), board.end(), 0);
    std::fill(marks.begin(), marks.end(), 0);
    std::fill(column.begin(), column.end(), 0);
}

void GameState::RedrawPanels()
{
    DrawNext();
    DrawNumber(hwndLevel, level);
    DrawNumber(hwndScore, score);
    DrawMode();
}

void GameState::SetShowNext(int flag)
{
    showNext = flag;
    DrawNext();
}
