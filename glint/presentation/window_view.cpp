// The view's life (the board window's context and the two images, made and released
// with it), and what the rules ask of the program beyond drawing: the pauses of a
// removal, the fall speed, the end of a game, and the calendar time.
#include "presentation/window_view.h"

#include "engine/game_state.h"
#include "presentation/messages.h"

#include <mmsystem.h>

namespace {

constexpr DWORD kFlashPauseMs = 200;
constexpr DWORD kSilentGroupPauseMs = 110;

} // namespace

WindowView::WindowView(HWND hwndMain_, HWND hwndBoard_, HWND hwndScore_, HWND hwndLevel_, HWND hwndMode_,
                       HWND hwndNext_, HWND hwndScoreList_, const std::uint8_t* waveData_, const COLORREF* palette_)
    : hwndMain(hwndMain_), hwndBoard(hwndBoard_), hwndScore(hwndScore_), hwndLevel(hwndLevel_), hwndMode(hwndMode_),
      hwndNext(hwndNext_), hwndScoreList(hwndScoreList_), waveData(waveData_), msgGameOver(WM_GAMEOVER),
      msgSetSpeed(WM_SETSPEED), palette(palette_)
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

WindowView::~WindowView()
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

void WindowView::FlashPause() { Sleep(kFlashPauseMs); }

void WindowView::GroupPause(const GameState& g)
{
    // Synchronous: the call returns when the sound has finished.
    if (g.sound)
        sndPlaySoundA(reinterpret_cast<LPCSTR>(waveData), SND_MEMORY);
    else
        Sleep(kSilentGroupPauseMs);
}

void WindowView::SetSpeed(const GameState&, int interval) { SendMessageA(hwndBoard, msgSetSpeed, WPARAM(interval), 0); }

void WindowView::GameOver(const GameState&) { SendMessageA(hwndMain, msgGameOver, 0, 0); }

std::uint32_t WindowView::CalendarSeconds()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const std::uint64_t ticks = (std::uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr std::uint64_t kSecondsFrom1601To1970 = 11644473600ull;
    return std::uint32_t(ticks / 10000000ull - kSecondsFrom1601To1970);
}
