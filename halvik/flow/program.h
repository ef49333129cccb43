#pragma once
// The whole program: its forms, and Main of the module mdurozliseni, which checks the
// screen and shows either the screen error or the backdrop with the main test form.
#include "halvik/flow/stopl.h"

namespace halvik {

// The program's name as its desktop entry gives it: what taskbars call its windows.
inline constexpr const char* kProgramTitle = "Halvik Verbal Test";

// The main form's outer width: the narrowest screen the program runs on, in twips.
inline constexpr int kRequiredScreenWidth = 12000;

class Program {
public:
    Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs once at the start, before any window exists.
    void Main();

    forms::Form cerna;
    forms::Form frmrozliseni;
    Stopl stopl;
};

} // namespace halvik
