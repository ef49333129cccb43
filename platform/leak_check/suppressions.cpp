// Leaks of system libraries that are not ours to fix and would fail every program and
// test at exit under the leak checker. The one list for the whole project; the runtime
// reads these hooks only in sanitized builds.
//  - fontconfig 2.14 loses a few bytes while it parses its configuration files;
//  - SDL_Init starts libdbus, which keeps a buffer SDL 2.26 never frees.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

// Used suppressions are expected: no report of them at every exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
