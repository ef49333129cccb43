#include "shell/main_window.h"

#include "engine/messages.h"
#include "presentation/child_windows.h"
#include "presentation/panels.h"
#include "settings/game_over.h"
#include "settings/menu_commands.h"

namespace {

LRESULT OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    switch (wParam & 0xFFF0) {
    case SC_MINIMIZE:
        PauseForMinimise();
        break;
    case SC_RESTORE:
        ResumeAfterRestore();
        break;
    default:
        break;
    }
    return DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
}

} // namespace

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        CreateChildWindows(hwnd);
        return 0;
    case WM_DESTROY:
        QuitGame();
        return 0;
    case WM_PAINT:
        PaintMainWindow(hwnd);
        return 0;
    case WM_COMMAND:
        OnCommand(hwnd, LOWORD(wParam));
        return 0;
    case WM_SYSCOMMAND:
        return OnSysCommand(hwnd, wParam, lParam);
    case WM_GAMEOVER:
        OnGameOver(hwnd);
        return 1;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
