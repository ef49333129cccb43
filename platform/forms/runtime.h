#pragma once
// The program around its forms: the message loop, the end of the program, the screen.
#include "forms/form.h"

namespace forms {

// Runs the events of every form until the last form is unloaded or the program is asked
// to quit; returns the exit status.
int Run();

// Ends the program at once: every form closes (no events run) and the process exits
// with `status`.
[[noreturn]] void End(int status = 0);

// Runs one message of any loop of the runtime, with the keys the runtime handles itself
// (menu shortcuts, Tab between controls, Enter on a push button). False on WM_QUIT.
bool PumpOne();
// The runtime's own handling of a message before it is dispatched; true when it has
// been handled (the message loops of tests call it as the runtime's loops do).
bool PreTranslate(const MSG& msg);

// Every form object of the program, in order of creation.
const std::vector<Form*>& AllForms();

// The screen, in twips.
struct Screen {
    static int width();
    static int height();
    static double twips_per_pixel_x();
    static double twips_per_pixel_y();
};

} // namespace forms
