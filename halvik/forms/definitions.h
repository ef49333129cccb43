#pragma once
// The forms of the test program as data: the main test form, the black backdrop, the
// screen-error dialog and the four small dialogs of the test flow.
#include "forms/definition.h"

namespace halvik {

// The main test form: instruction, age entry, item area, result area, clock, item list,
// buttons and the menu "Operace". Outer size 800 x 600 pixels; its unit is the pixel.
forms::FormDef StoplDefinition();

// The black backdrop behind the main form: no border, no taskbar entry, takes no input.
forms::FormDef CernaDefinition();

// The screen-error dialog shown instead of everything else on a too narrow screen.
forms::FormDef FrmrozliseniDefinition();

// The dialogs of the test flow, all captioned "Dr. Kvelo".
forms::FormDef ZadejvekDefinition();       // the age is missing
forms::FormDef OvereniDefinition();        // show the results now?
forms::FormDef OpravduskoncitDefinition(); // quit?
forms::FormDef UpozorneniDefinition();     // the time is up

} // namespace halvik
