#pragma once
// Setting up the layer on a host: the one call every program, demo and test session
// makes before its first window.
#include "host/host.h"

#include <memory>

namespace win32 {

// Installs the host and wires the parts of the layer to each other: the window system
// loads, destroys, draws and runs menus through the menu module, makes the standard
// control classes on first use, and answers GDI's questions about the screen from the
// host. Calling it again replaces the host and wires the same way. False (and nothing
// installed) when there is no host.
bool InstallLayer(std::unique_ptr<host::Host> host);

} // namespace win32
