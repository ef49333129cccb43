// halvik: a timed verbal test in Czech.
#include "halvik/flow/program.h"
#include "sdl/sdl_host.h"
#include "win32api/layer.h"

int main()
{
    if (!win32::InstallLayer(sdlhost::open("halvik"))) return 1;
    halvik::Program program;
    program.Main();
    return forms::run();
}
