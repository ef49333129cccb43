// The program: the games group given up before anything else, the real host, then the game.
#include <windows.h>

#include "sdl/sdl_host.h"
#include "shell/program.h"
#include "win32api/games_store.h"
#include "win32api/layer.h"

#include <cstdio>

int main()
{
    // Installed set-group-id games, the program holds the group only while it reads or
    // writes the machine-wide score tables in /var/games/glint.
    if (!win32::UseGamesStore("glint")) {
        std::fprintf(stderr, "glint: cannot give up the games group\n");
        return 1;
    }
    if (!win32::InstallLayer(sdlhost::open("glint", "org.desktoppair.glint"))) return 1;
    const int code = WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOWDEFAULT);
    // The quit paths leave the windows standing; the process's end takes them down.
    if (IsWindow(TheProgram().hwndMain)) DestroyWindow(TheProgram().hwndMain);
    return code;
}
