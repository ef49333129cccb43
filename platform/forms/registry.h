#pragma once
// The forms of the program, for the runtime's own bookkeeping.
#include <windows.h>

#include <vector>

namespace forms {

class Form;

void RegisterForm(Form* form);
void UnregisterForm(Form* form);

// The form that was last told it is the active one (Activate), or nullptr.
Form* ActiveForm();
void SetActiveForm(Form* form);

// The program is ending: windows close without any event.
bool Ending();
void SetEnding(bool ending);

// The hidden window that owns the forms without a taskbar entry (made on first use).
HWND HiddenOwner();

} // namespace forms
