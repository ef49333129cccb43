#pragma once
// The menu bar of a form, made from its definition when the form loads.
#include <windows.h>

namespace forms {

class Form;

// nullptr when the form has no menus.
HMENU build_menu_bar(Form& form);

} // namespace forms
