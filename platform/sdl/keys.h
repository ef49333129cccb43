#pragma once
// SDL keys to the layer's virtual-key codes and modifier bits.
#include "host/host.h"

#include <SDL_keyboard.h>

namespace sdlhost {

// 0 for keys the layer has no code for.
host::KeyCode key_code(const SDL_Keysym& key);
unsigned modifier_bits(Uint16 sdl_mod);

} // namespace sdlhost
