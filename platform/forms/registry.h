#pragma once
// The forms of the program, for the runtime's own bookkeeping.
#include <windows.h>

#include <vector>

namespace forms {

class Form;

void register_form(Form* form);
void unregister_form(Form* form);

// The form that was last told it is the active one (Activate), or nullptr.
Form* active_form();
void set_active_form(Form* form);

// The program is ending: windows close without any event.
bool ending();
void set_ending(bool ending);

// The hidden window that owns the forms without a taskbar entry (made on first use).
HWND hidden_owner();

} // namespace forms
