#pragma once
// The program around its forms: the message loop, the end of the program, the screen.
#include "forms/form.h"

#include <string>
#include <string_view>

namespace forms {

// Runs the events of every form until the last form is unloaded, then returns 0. A
// request to quit (the host's: SIGTERM, the end of the session) ends the program as end
// does, also inside a modal wait.
int run();

// Ends the program at once: every form closes (no events run) and the process exits
// with `status`.
[[noreturn]] void end(int status = 0);

// The runtime's own handling of a message before it is dispatched: menu shortcuts, Tab
// between the controls that take the focus, Enter on a push button. True when it has
// been handled (message loops outside the runtime, such as tests', call it first).
bool pre_translate(const MSG& msg);

// Every form object of the program, in order of creation.
const std::vector<Form*>& all_forms();

// The program as the desktop knows it. Its title (its desktop entry's name) names the
// forms that show no caption of their own in taskbars and window lists; "" by default.
struct App {
    static const std::string& title();
    static void set_title(std::string_view title);
};

// The screen, in twips.
struct Screen {
    static int width();
    static int height();
    static double twips_per_pixel_x();
    static double twips_per_pixel_y();
};

} // namespace forms
