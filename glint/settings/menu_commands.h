#pragma once
// The main window's menu commands and the operations other parts reuse: starting and
// pausing a game, and switching the colour style. Exit is the shell's (it ends the run).
#include "presentation/colors.h"

#include <windows.h>

struct Session;

// WM_COMMAND of the main window: id is the low word of wParam.
void OnCommand(Session& s, HWND hwnd, int id);

// Abandons the game in play, if any, and starts a new one with the game object's settings.
void StartNewGame(Session& s);

// 1 pauses and hides the blocks, 0 resumes and shows them.
void PauseGame(Session& s, int flag);

// Minimising pauses a running game; restoring resumes only a game paused that way, so
// that a game that had ended (or stands in the pause box) stays as it was.
void PauseForMinimise(Session& s);
void ResumeAfterRestore(Session& s);

void SetColorStyle(Session& s, ColorStyle style);

// Blocks with or without symbols: the tiles, the falling column, the board and the
// preview are painted again at once, the menu item ticked, the choice stored.
void ShowSymbols(Session& s, bool on);

// Ticks "&Sound" and "Show &Next" as the game object's sound and showNext say.
void TickSoundAndNext(Session& s);
