#pragma once
// Dialogs 108 (About), 121 (the pause box) and 128 (Control keys).
#include <windows.h>

// Any key, a click or the close box dismisses it; play goes on behind it.
INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Pauses and hides the blocks while it is open; any key, a click or the close box resumes.
INT_PTR CALLBACK PauseDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Only OK, Enter, Esc and the close box close it.
INT_PTR CALLBACK ControlsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
