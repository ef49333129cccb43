#pragma once
// The game's dialogs are shown with their session as the creation parameter; the
// procedure keeps it in the dialog at WM_INITDIALOG and finds it there afterwards.
#include <windows.h>

struct Session;

inline Session& KeepSession(HWND dialog, LPARAM param)
{
    SetWindowLongPtrA(dialog, DWLP_USER, param);
    return *reinterpret_cast<Session*>(param);
}

inline Session& SessionOf(HWND dialog) { return *reinterpret_cast<Session*>(GetWindowLongPtrA(dialog, DWLP_USER)); }
