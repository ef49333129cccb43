#pragma once
// Dialog 128, "Control keys": the key of each action, which the player changes by
// pressing its key cap and then the new key, and how held keys repeat. OK keeps what
// is shown for this run and the next; Cancel, Esc and the close box leave all as it was.
#include <windows.h>

struct Session;

INT_PTR CALLBACK ControlsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The keys of the session take effect: the pause key's accelerator is made anew.
void ApplyControlKeys(Session& s);
