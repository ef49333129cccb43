#pragma once
// The end of a game: the fall timer stops, and a result among the nine best is given
// a name and stored; the player is told when it cannot be.
#include <windows.h>

struct Session;

// The longest name the player can type.
inline constexpr int kPlayerNameLength = 22;

// WM_GAMEOVER of the main window; owner is the main window.
void OnGameOver(Session& s, HWND owner);

// Dialog 127, "Game over": asks for the name (into the session's playerName).
INT_PTR CALLBACK NameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Removes trailing blanks; a name of blanks only becomes empty.
void TrimTrailingBlanks(char* text);
