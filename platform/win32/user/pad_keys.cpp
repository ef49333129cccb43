/*
 * Turns pad buttons into virtual keys, with A and B acting as Enter and Escape only where
 * FocusAnswers finds an open menu or a dialog-class window around the focus.
 */
#include "win32/user/pad_keys.h"

#include "win32/user/hooks.h"
#include "win32/user/state.h"

#include <cstring>

namespace win32::user {

int PadKey(host::PadButton button, bool answering)
{
    switch (button) {
    case host::PadButton::Up: return VK_UP;
    case host::PadButton::Down: return VK_DOWN;
    case host::PadButton::Left: return VK_LEFT;
    case host::PadButton::Right: return VK_RIGHT;
    // A acts as OK (Enter) when answering and as Space elsewhere; B acts as cancel (Escape) or as
    // Enter.
    case host::PadButton::A: return answering ? VK_RETURN : VK_SPACE;
    case host::PadButton::B: return answering ? VK_ESCAPE : VK_RETURN;
    case host::PadButton::Start: return VK_PAUSE;
    case host::PadButton::Back: return VK_F10;
    case host::PadButton::None: break;
    }
    return 0;
}

bool FocusAnswers()
{
    // A tracked menu counts only when the hook is installed and reports one.
    if (MenuBar().tracking && MenuBar().tracking()) return true;
    // The dialog class, on the focus window or any window it lies in.
    for (Window* w = Find(S().focus); w; w = Find(w->parent))
        if (w->cls && w->cls->name == "#32770") return true;
    // The walk up through parents ends when Find returns null, so a control anywhere inside a
    // dialog counts.
    return false;
}

} // namespace win32::user
