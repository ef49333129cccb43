#pragma once
// The score table of the game mode in play: nine stored places and the player's
// live row, shown in the "Score Table" list view.
#include "stores/score_records.h"

#include <windows.h>

struct Session;

// Moves the live row of the game in play (the session's table, the game's rankRow and score).
void UpdateRank(Session& s);

// Sets both list-view texts of rows first..last (inclusive) from the game's table.
void RefreshScoreRows(Session& s, int first, int last);
// The same for any list view and table.
void WriteScoreRows(HWND list, const ScoreRecord* records, int first, int last);
