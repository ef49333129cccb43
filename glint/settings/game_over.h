#pragma once
// The end of a game: the fall timer stops, and a result among the nine best is given
// a name and stored.
#include <windows.h>

// The name typed at the last good game of this run: at most 22 characters.
inline constexpr int kPlayerNameLength = 22;
extern char playerName[kPlayerNameLength + 1];

// WM_GAMEOVER of the main window; owner is the main window.
void OnGameOver(HWND owner);

// Dialog 127, "Game over": asks for the name.
INT_PTR CALLBACK NameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Removes trailing blanks; a name of blanks only becomes empty.
void TrimTrailingBlanks(char* text);
