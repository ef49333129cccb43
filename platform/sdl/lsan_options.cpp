// Compiled into every program that links the SDL host; read by the leak checker
// of sanitized builds only. SDL's leak inside libdbus (see lsan.supp) would fail
// every such program at exit. The suppressions go through a file because the
// one built-in suppression list of a program belongs to the graphics core.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:suppressions=" SDLHOST_LSAN_SUPPRESSIONS;
}
