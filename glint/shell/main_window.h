#pragma once
// The main window (class "GST"): hands every message to the part that owns it.
#include <windows.h>

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
