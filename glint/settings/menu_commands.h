#pragma once
// The main window's menu commands and the operations other parts reuse: starting,
// pausing and quitting a game, and switching the colour style.
#include "presentation/colors.h"

#include <windows.h>

// WM_COMMAND of the main window: id is the low word of wParam.
void OnCommand(HWND hwnd, int id);

// Abandons the game in play, if any, and starts a new one with the game object's settings.
void StartNewGame();

// 1 pauses and hides the blocks, 0 resumes and shows them.
void PauseGame(int flag);

// Minimising pauses a running game; restoring resumes only a game paused that way, so
// that a game that had ended (or stands in the pause box) stays as it was.
void PauseForMinimise();
void ResumeAfterRestore();

// Releases the sound and the panel font and ends the message loop.
void QuitGame();

void SetColorStyle(ColorStyle style);

// Ticks "&Sound" and "Show &Next" as the game object's sound and showNext say.
void TickSoundAndNext(HWND hwnd);
