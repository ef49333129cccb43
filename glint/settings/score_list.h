#pragma once
// The "Score Table" list view: its two columns and ten rows.

struct Session;

// Inserts the columns "Player" (left, 100 pixels) and "Score" (right, 62 pixels).
void InitScoreColumns(Session& s);

// Inserts the ten rows with the texts of the session's score table.
void FillScoreList(Session& s);
