#pragma once
// Internal geometry operations shared by creation, destruction and the default procedure.
#include "win32/user/window.h"

namespace win32::user {

// Recomputes the client rectangle from the style, the menu and the window size.
void RecalcClient(Window* w);
// Invalidates what `w` covered in its parent (it has moved away or is gone).
void ExposeInParent(Window* w, const gfx::Rect& old_rect);
// A top-level window without a frame that covers the whole screen: a backdrop, which the
// desktop is to show full screen behind the program's other windows.
bool CoversScreen(const Window& w);

} // namespace win32::user
