#pragma once
// Choosing the real host: programs call sdlhost::install() first thing in main().
#include <string_view>

namespace sdlhost {

// Installs the SDL2 host (host::install). With no display to show windows on it
// prints one line saying so, naming `program`, to stderr and returns false:
// the program then exits with a non-zero status instead of running unseen. When the
// display goes away later, the process ends by itself the same way, within a second.
bool install(std::string_view program);

} // namespace sdlhost
