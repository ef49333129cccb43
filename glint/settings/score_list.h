#pragma once
// The "Score Table" list view: its two columns and ten rows.

// Inserts the columns "Player" (left, 100 pixels) and "Score" (right, 62 pixels).
void InitScoreColumns();

// Inserts the ten rows with the texts of ScoreTable.
void FillScoreList();
