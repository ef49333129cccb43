#pragma once
// The background of the well and the panels: the system brush of the menu colour,
// which is also the board window's class background.
#include <windows.h>

inline HBRUSH MenuBrush() { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1)); }
