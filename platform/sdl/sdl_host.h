#pragma once
// Choosing the real host: programs open it first thing in main() and set the layer up
// on it (win32::InstallLayer(sdlhost::open("name"))).
#include "host/host.h"

#include <memory>
#include <string_view>

namespace sdlhost {

// Opens the SDL2 host. With no display to show windows on it prints one line saying
// so, naming `program`, to stderr and returns nullptr: the program then exits with a
// non-zero status instead of running unseen. When the display goes away later, the
// process ends by itself the same way, within a second. Desktops find the program's
// desktop entry by `app_id` (its file name without ".desktop") under Wayland, and by the
// class `program` under X11 (the entry's StartupWMClass); "" makes the app_id `program`.
std::unique_ptr<host::Host> open(std::string_view program, std::string_view app_id = {});

// open() and host::install(), for programs of the host alone; false without a display.
bool install(std::string_view program);

} // namespace sdlhost
