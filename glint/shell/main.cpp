// The program: the games group given up before anything else, the command line, the real
// host, then the game.
#include "sdl/sdl_host.h"
#include "shell/command_line.h"
#include "shell/program.h"

#include <windows.h>
#include "win32api/games_store.h"
#include "win32api/layer.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // The game holds no privilege: started set-group-id anyway, it gives the group up for
    // good. The shared score tables in /var/games/glint are the score keeper's to write.
    if (!win32::UseGamesStore("glint")) {
        std::fprintf(stderr, "glint: cannot give up the games group\n");
        return 1;
    }
    // Answered without a display.
    if (CommandLine line = ReadCommandLine(argc, argv); !line.run) {
        std::fputs(line.err.c_str(), stderr);
        if (std::fputs(line.out.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            std::perror("glint: stdout");
            return 1;
        }
        return line.status;
    }
    if (!win32::InstallLayer(sdlhost::open("glint", "org.desktoppair.glint"))) return 1;
    const int code = WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOWDEFAULT);
    // The quit paths leave the windows standing; the process's end takes them down.
    if (IsWindow(TheProgram().hwndMain)) DestroyWindow(TheProgram().hwndMain);
    return code;
}
