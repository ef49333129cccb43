// The program: the real host first, then the game.
#include <windows.h>

#include "sdl/sdl_host.h"
#include "shell/program.h"

int main()
{
    if (!sdlhost::install("glint"))
        return 1;
    const int code = WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOWDEFAULT);
    // The quit paths leave the windows standing; the process's end takes them down.
    if (IsWindow(hwndMain))
        DestroyWindow(hwndMain);
    return code;
}
