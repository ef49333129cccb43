#include "shell/main_window.h"

#include "presentation/messages.h"
#include "presentation/panels.h"
#include "resources/resource_ids.h"
#include "settings/game_over.h"
#include "settings/menu_commands.h"
#include "shell/program.h"

namespace {

LRESULT OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    Session& s = TheProgram().session;
    switch (wParam & 0xFFF0) {
    case SC_MINIMIZE: PauseForMinimise(s); break;
    case SC_RESTORE: ResumeAfterRestore(s); break;
    default: break;
    }
    return DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
}

// Exit ends the run, which is the shell's; every other command is the menu's.
void OnMenuCommand(HWND hwnd, int id)
{
    if (id == IDM_EXIT)
        QuitGame();
    else
        OnCommand(TheProgram().session, hwnd, id);
}

} // namespace

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: TheProgram().children = CreateChildWindows(hwnd); return 0;
    case WM_DESTROY: QuitGame(); return 0;
    case WM_PAINT: PaintMainWindow(hwnd, TheProgram().session.game.get()); return 0;
    case WM_COMMAND: OnMenuCommand(hwnd, LOWORD(wParam)); return 0;
    case WM_SYSCOMMAND: return OnSysCommand(hwnd, wParam, lParam);
    // The keys are the board's: when the window takes the keyboard back (a box closed,
    // the window activated again) it goes on to the board at once, not at the next tick.
    case WM_SETFOCUS:
        if (HWND board = TheProgram().children.hwndBoard) SetFocus(board);
        return 0;
    case WM_GAMEOVER: OnGameOver(TheProgram().session, hwnd); return 1;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
