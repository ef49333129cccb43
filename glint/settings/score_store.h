#pragma once
// The score tables of all game modes in the machine-wide registry, one value of 320
// bytes per game mode.
#include "settings/score_table.h"
#include "settings/stored_value.h"

#include <string>

// The key of a game mode's table: kScoresKey followed by the mode.
std::string ScoresKeyOf(const char* gameMode);

struct Session;

// Reads the table of the game mode in play into the session's score table (free places where there is
// none, or it cannot be read), then puts the live row into row 9.
void LoadScores(Session& s);

// Stores the game's result, the row at the game's rankRow, in the table of the game
// mode in play. Under the store's lock the stored table is read again and the result
// placed into it, so that results another copy of the game stored meanwhile stay;
// the session's table and rankRow then show the table as stored. Without the lock, or when the
// stored table exists but cannot be read, nothing is written: the result shows for
// this game only.
void SaveScores(Session& s);

// Deletes the tables of every game mode.
void ClearScores();

// Reads a stored table into records (10 rows), free places where there is none or it
// cannot be read. A shorter value gives the rows it covers, a longer one its first 320
// bytes; every row comes out well formed (NormaliseRecord).
StoredRead ReadStoredTable(const char* key, ScoreRecord* records);

// Puts result, with the score it stands for, into the stored places (rows 0 to 8) below
// every row whose score is not lower, moving the rest down one row (the last place goes
// to row 9). The row it took, or 9 when it is not among the nine. The score, not the
// result's text, decides: a text capped at 9999999 stands for more.
int InsertResult(ScoreRecord* records, const ScoreRecord& result, int score);
