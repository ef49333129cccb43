#pragma once
// A game pad plays as the keyboard: each of its buttons becomes the key that does the
// same thing where the keyboard focus is. Directions are the arrow keys, Start the
// Pause key, Back opens the menu bar as F10 does. A and B answer as Enter and Escape in
// a dialog, a message box or an open menu, and as Space and Enter anywhere else (where a
// program's own window takes them as its keys).
#include "host/host.h"

namespace win32::user {

// The virtual key of the button; 0 for none. `answering` is true where the focus is in
// a dialog or a menu is being tracked.
int PadKey(host::PadButton button, bool answering);

// Whether the keyboard focus is where A and B answer (a dialog or a tracked menu).
bool FocusAnswers();

} // namespace win32::user
