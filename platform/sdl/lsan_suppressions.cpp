// Compiled into every program that links the SDL host. SDL_Init starts libdbus,
// which keeps a buffer SDL 2.26 never frees; the leak checker of sanitized
// builds would fail every such program at exit for it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

// The list of used suppressions would be printed at every exit.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
