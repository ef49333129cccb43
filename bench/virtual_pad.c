/* Preloaded into a program (LD_PRELOAD) for the benchmark: a game pad connected and left
   untouched, made with SDL's virtual joysticks where the machine offers no input devices
   of its own. The program finds it as it finds any pad SDL knows of. */
#include <SDL.h>

__attribute__((constructor)) static void connect_virtual_pad(void)
{
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
}
