// halvik: a timed verbal test in Czech.
#include "halvik/flow/program.h"
#include "sdl/sdl_host.h"

int main()
{
    if (!sdlhost::install("halvik")) return 1;
    halvik::Program program;
    program.Main();
    return forms::Run();
}
