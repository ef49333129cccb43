#pragma once
// What the shell holds for the whole run, in one record with one reset: the module's
// handles, the windows, the sound, and the session the other parts work on (the game
// object with its view, the settings, the score table, the colour table).
#include "presentation/child_windows.h"
#include "settings/session.h"

#include <windows.h>

#include <bitset>

// The keys the board window saw go down and not yet up, and the one the game repeats
// itself while it is held (0: none).
struct HeldKeys {
    std::bitset<256> down;
    int repeating = 0;
    KeyAction action = KeyAction::MoveLeft;
};

struct Program {
    HINSTANCE hInst = nullptr;      // the module handle given to WinMain
    HACCEL hAccel = nullptr;        // accelerator table 129: the Pause key
    HWND hwndMain = nullptr;        // the main window, class "GST"
    ChildWindows children;          // made by the main window's WM_CREATE
    HGLOBAL waveResource = nullptr; // WAVE 126, locked from start to QuitGame
    const BYTE* waveData = nullptr; // its bytes
    Session session;
    HeldKeys heldKeys;
};

// The one record of the process.
Program& TheProgram();
// Forgets everything a run left (the game object and its view go first), as at the
// process's start. Tests start each case with it.
void ResetProgram();

// Steps of WinMain: everything up to the first game (0, or -1 when a window class
// cannot be registered), and the message loop (the quit message's code).
int StartUp(HINSTANCE instance);
int RunMessageLoop();

// Releases the sound and the panel font and ends the message loop.
void QuitGame();

// Fills and registers a WNDCLASSEXA; the class atom, 0 on failure.
ATOM RegisterWindowClass(UINT style, WNDPROC proc, int classExtra, int windowExtra, HINSTANCE instance, HICON icon,
                         HCURSOR cursor, HBRUSH background, LPCSTR menu, LPCSTR className, HICON smallIcon);

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
