// Accelerator tables: a key press that matches an entry becomes WM_COMMAND with
// HIWORD 1, sent to the window the message loop names.
#include "win32/user/hooks.h"
#include "win32/user/state.h"

using namespace win32::user;

// Ids come from a counter and are never reused. The entries are copied, so the caller's array is
// not needed afterwards.
HACCEL CreateAcceleratorTableA(LPACCEL entries, int count)
{
    if (!entries || count <= 0) {
        S().last_error = ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    State& s = S();
    std::uintptr_t id = s.next_accelerator++;
    s.accelerators[id].assign(entries, entries + count);
    return reinterpret_cast<HACCEL>(id);
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    // TRUE only if the id existed, so a second destroy returns FALSE.
    return S().accelerators.erase(reinterpret_cast<std::uintptr_t>(table)) > 0;
}

int TranslateAcceleratorA(HWND hwnd, HACCEL table, LPMSG msg)
{
    if (!hwnd || !msg || !Find(hwnd)) return 0;
    auto& tables = S().accelerators;
    auto it = tables.find(reinterpret_cast<std::uintptr_t>(table));
    if (it == tables.end()) return 0;
    UINT m = msg->message;
    bool key = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
    bool character = m == WM_CHAR || m == WM_SYSCHAR;
    if (!key && !character) return 0;
    // WM_SYSKEYDOWN and WM_SYSCHAR count as Alt held, even if the key state does not show it.
    bool alt = GetKeyState(VK_MENU) < 0 || m == WM_SYSKEYDOWN || m == WM_SYSCHAR;
    BYTE mods = BYTE((GetKeyState(VK_SHIFT) < 0 ? FSHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? FCONTROL : 0) |
                     (alt ? FALT : 0));
    // Entries are tried in table order; the first match wins.
    for (const ACCEL& a : it->second) {
        if (a.key != msg->wParam) continue;
        if (a.fVirt & FVIRTKEY) {
            // Virtual-key entries need exactly the held modifiers: with Ctrl and Shift both down,
            // a Ctrl-only entry does not match.
            if (!key || (a.fVirt & (FSHIFT | FCONTROL | FALT)) != mods) continue;
        } else {
            // Character entries: Shift and Ctrl are part of the character itself.
            if (!character || (a.fVirt & FALT) != (mods & FALT)) continue;
        }
        const MenuBarHooks& hooks = MenuBar();
        // A vetoing hook still consumes the key: 1 is returned and no command is sent.
        if (hooks.accelerator_allowed && !hooks.accelerator_allowed(hwnd, a.cmd)) return 1; // greyed: dropped
        // Sent at once to hwnd; the HIWORD of 1 marks the command as coming from an accelerator.
        SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}
