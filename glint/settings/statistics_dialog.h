#pragma once
// Game -> Statistics...: the figures of the game mode in play and of all modes, and
// their reset after a confirmation; and the counting of each game that ends.
#include <windows.h>

struct Session;

// Dialog 130, "Statistics".
INT_PTR CALLBACK StatisticsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The game in play, if one is counted and a column of it landed, is added to the stored
// statistics. Called when a game ends: the well full, New Game or new settings over it,
// Exit or the window closed. owner (when given) hears of a failure to store them.
void CountEndedGame(Session& s, HWND owner);

// The tally starts, pauses and resumes with the game.
void StartCounting(Session& s);
void PauseCounting(Session& s, bool paused);
