#pragma once
// Dialogs 108 (About) and 121 (the pause box).
#include <windows.h>

// Any key, a click or the close box dismisses it; play goes on behind it.
INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Pauses and hides the blocks while it is open; any key, a click or the close box resumes.
INT_PTR CALLBACK PauseDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
