#pragma once
// Activation of top-level windows and the keyboard focus inside them.
#include "win32/user/window.h"

namespace win32::user {

// A top-level window that may become the active one: visible, enabled, not WS_EX_NOACTIVATE.
bool CanActivate(const Window* w);
// Makes `top` the active window: the old one gets WM_NCACTIVATE / WM_ACTIVATE(WA_INACTIVE)
// and loses the focus, the new one is raised, gets the host's keyboard and its
// WM_NCACTIVATE / WM_ACTIVATE(how). False when it cannot be activated.
bool Activate(HWND top, int how);
// Leaves no window active.
void Deactivate();
// `leaving` is hidden, minimised or destroyed: if it was active, its owner or the next
// window in z-order takes over, as when a dialog closes and its owner gets the keys back.
void ActivateNext(HWND leaving);
// The enabled, visible window owned by `owner` (or by its own popups) that input for a
// disabled owner goes to: its modal dialog.
HWND EnabledPopupOf(HWND owner);
// The focus leaves the tree below `root` (the focus window gets WM_KILLFOCUS).
void DropFocusIn(HWND root);
// Moves a top-level window to the top of the z-order (below topmost windows unless it is one).
void RaiseTopLevel(HWND top);

} // namespace win32::user
