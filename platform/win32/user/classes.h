#pragma once
// Window class lookup, for window creation.
#include "win32/user/window.h"

namespace win32::user {

// By name (any case) or atom; asks the class resolvers when it is not registered yet.
std::shared_ptr<WindowClass> FindClass(LPCSTR name);

} // namespace win32::user
