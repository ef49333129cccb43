#include "shell/board_window.h"

#include "presentation/messages.h"
#include "shell/program.h"

namespace {

// The game's own repeat of a held key, beside the fall timer.
constexpr UINT_PTR REPEAT_TIMER_ID = 1;

// Up and Down act once whatever the repeat count; the pause is the accelerator's.
void Act(GameState& g, KeyAction action, int count)
{
    switch (action) {
    case KeyAction::MoveLeft: g.MoveLeft(count); break;
    case KeyAction::MoveRight: g.MoveRight(count); break;
    case KeyAction::ShiftUp: g.ShiftColorsUp(); break;
    case KeyAction::ShiftDown: g.ShiftColorsDown(); break;
    case KeyAction::Swap: g.SwapMarginalColors(count); break;
    case KeyAction::Drop: g.DropColumn(count); break;
    case KeyAction::Pause: break;
    }
}

LRESULT OnDestroy(HWND hwnd)
{
    KillTimer(hwnd, GAME_TIMER_ID);
    KillTimer(hwnd, REPEAT_TIMER_ID);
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

void StopRepeat(HWND hwnd)
{
    HeldKeys& held = TheProgram().heldKeys;
    if (held.repeating) KillTimer(hwnd, REPEAT_TIMER_ID);
    held.repeating = 0;
}

LRESULT OnKeyDown(HWND hwnd, WPARAM key, LPARAM lParam)
{
    Program& p = TheProgram();
    const bool pressed = !p.heldKeys.down[key & 0xFF]; // not a repeat of a key held down
    p.heldKeys.down.set(key & 0xFF);
    const Session& s = p.session;
    if (s.gameRunning != 1 || !s.game) return 0;
    // A pad's buttons come as the default keys of their actions, whatever keys the player chose.
    const ControlKeys& keys = GetMessageExtraInfo() == kPadKeyInfo ? kDefaultControlKeys : s.controls;
    const std::optional<KeyAction> action = ActionOfKey(keys, int(key));
    if (!action) return 0;
    // A held Drop never drops the columns that come after the one it dropped.
    if (*action == KeyAction::Drop) {
        if (pressed) Act(*s.game, *action, 1);
        return 0;
    }
    if (!s.controls.OwnRepeat()) {
        Act(*s.game, *action, LOWORD(lParam));
        return 0;
    }
    if (!pressed) return 0; // the game repeats it itself, at the player's pace
    Act(*s.game, *action, 1);
    p.heldKeys.repeating = int(key);
    p.heldKeys.action = *action;
    SetTimer(hwnd, REPEAT_TIMER_ID, UINT(s.controls.repeatDelay), nullptr);
    return 0;
}

LRESULT OnKeyUp(HWND hwnd, WPARAM key)
{
    HeldKeys& held = TheProgram().heldKeys;
    held.down.reset(key & 0xFF);
    if (held.repeating == int(key)) StopRepeat(hwnd);
    return 0;
}

// The keys' releases go where the focus goes: what was held counts as released.
LRESULT OnKillFocus(HWND hwnd)
{
    TheProgram().heldKeys.down.reset();
    StopRepeat(hwnd);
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

void OnRepeat(HWND hwnd)
{
    Program& p = TheProgram();
    const Session& s = p.session;
    if (!p.heldKeys.repeating || s.gameRunning != 1 || !s.game) {
        StopRepeat(hwnd);
        return;
    }
    Act(*s.game, p.heldKeys.action, 1);
    SetTimer(hwnd, REPEAT_TIMER_ID, UINT(s.controls.repeatInterval), nullptr);
}

LRESULT OnTimer(HWND hwnd, WPARAM id)
{
    if (id == REPEAT_TIMER_ID) {
        OnRepeat(hwnd);
        return 0;
    }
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
    case WM_KEYDOWN: return OnKeyDown(hwnd, wParam, lParam);
    case WM_KEYUP: return OnKeyUp(hwnd, wParam);
    case WM_KILLFOCUS: return OnKillFocus(hwnd);
    case WM_TIMER: return OnTimer(hwnd, wParam);
    case WM_SETSPEED: return OnSetSpeed(hwnd, wParam);
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
