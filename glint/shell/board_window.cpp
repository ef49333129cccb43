#include "shell/board_window.h"

#include "presentation/messages.h"
#include "shell/program.h"

namespace {

struct KeyAction {
    int key;
    void (*act)(GameState& g, int count);
};

// Up and Down act once whatever the repeat count.
constexpr KeyAction kKeyTable[] = {
    {VK_LEFT, [](GameState& g, int count) { g.MoveLeft(count); }},
    {VK_RIGHT, [](GameState& g, int count) { g.MoveRight(count); }},
    {VK_UP, [](GameState& g, int) { g.ShiftColorsUp(); }},
    {VK_DOWN, [](GameState& g, int) { g.ShiftColorsDown(); }},
    {VK_RETURN, [](GameState& g, int count) { g.SwapMarginalColors(count); }},
    {VK_SPACE, [](GameState& g, int count) { g.DropColumn(count); }},
};

LRESULT OnDestroy(HWND hwnd)
{
    KillTimer(hwnd, GAME_TIMER_ID);
    Session& s = TheProgram().session;
    s.game.reset(); // the view is released after the game that draws through it
    s.view.reset();
    PostQuitMessage(0);
    return 0;
}

LRESULT OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    if (GameState* game = TheProgram().session.game.get()) game->DrawBoard();
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT OnKeyDown(WPARAM key, LPARAM lParam)
{
    const Session& s = TheProgram().session;
    if (s.gameRunning != 1 || !s.game) return 0;
    const int count = LOWORD(lParam);
    for (const KeyAction& action : kKeyTable) {
        if (WPARAM(action.key) == key) {
            action.act(*s.game, count);
            break;
        }
    }
    return 0;
}

// While a modal dialog of the program is open its owner, the board's top-level
// window, is disabled; the keys then belong to the dialog.
bool NoModalDialogOpen(HWND hwnd)
{
    HWND top = hwnd;
    while (GetWindowLongA(top, GWL_STYLE) & WS_CHILD) top = GetParent(top);
    return IsWindowEnabled(top);
}

LRESULT OnTimer(HWND hwnd, WPARAM id)
{
    if (NoModalDialogOpen(hwnd)) SetFocus(hwnd);
    const Session& s = TheProgram().session;
    if (s.gameRunning == 1 && id == GAME_TIMER_ID && s.game) s.game->Tick();
    return 0;
}

LRESULT OnSetSpeed(HWND hwnd, WPARAM interval)
{
    KillTimer(hwnd, GAME_TIMER_ID);
    SetTimer(hwnd, GAME_TIMER_ID, UINT(interval), nullptr);
    return 1;
}

} // namespace

LRESULT CALLBACK BoardWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return 0;
    case WM_DESTROY: return OnDestroy(hwnd);
    case WM_PAINT: return OnPaint(hwnd);
    case WM_KEYDOWN: return OnKeyDown(wParam, lParam);
    case WM_TIMER: return OnTimer(hwnd, wParam);
    case WM_SETSPEED: return OnSetSpeed(hwnd, wParam);
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
