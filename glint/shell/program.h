#pragma once
// What the shell holds for the whole run.
#include <windows.h>

extern HINSTANCE hInst;        // the module handle given to WinMain
extern HACCEL hAccel;          // accelerator table 129: the Pause key
extern HWND hwndMain;          // the main window, class "GST"
extern HGLOBAL waveResource;   // WAVE 126, locked from start to QuitGame
extern const BYTE* waveData;   // its bytes

// Steps of WinMain: everything up to the first game (0, or -1 when a window class
// cannot be registered), and the message loop (the quit message's code).
int StartUp(HINSTANCE instance);
int RunMessageLoop();

// Fills and registers a WNDCLASSEXA; the class atom, 0 on failure.
ATOM RegisterWindowClass(UINT style, WNDPROC proc, int classExtra, int windowExtra, HINSTANCE instance,
                         HICON icon, HCURSOR cursor, HBRUSH background, LPCSTR menu, LPCSTR className,
                         HICON smallIcon);

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
