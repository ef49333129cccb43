#pragma once
// The score tables as stored under HKEY_LOCAL_MACHINE, one value of 320 bytes per game
// mode: reading one, merging a result into one under the store's lock, deleting them
// all. The game calls these in its own process when no keeper keeps the tables, the
// keeper calls them for the game otherwise.
#include "stores/score_records.h"
#include "stores/store_status.h"
#include "stores/stored_value.h"

#include <string>

// The key of a game mode's table: kScoresKey followed by the mode.
std::string ScoresKeyOf(const char* gameMode);

// Reads a stored table into records (10 rows), free places where there is none or it
// cannot be read. A shorter value gives the rows it covers, a longer one its first 320
// bytes; every row comes out well formed (NormaliseRecord).
StoredRead ReadStoredTable(const char* key, ScoreRecord* records);

// Puts result, with the score it stands for, into the stored places (rows 0 to 8) below
// every row whose score is not lower, moving the rest down one row (the last place goes
// to row 9). The row it took, or 9 when it is not among the nine. The score, not the
// result's text, decides: a text capped at 9999999 stands for more.
int InsertResult(ScoreRecord* records, const ScoreRecord& result, int score);

// Stores result, standing for score, in the table at key. Under the store's lock the
// stored table is read again and the result placed into it, so that results another copy
// of the game stored meanwhile stay. On success records holds the table as now stored
// and *row the row the result took (9: not among the nine, and nothing was written).
// Without the lock, when the stored table exists but cannot be read, or when writing
// fails, the stored table is left as it was, and so are records and *row.
StoreStatus MergeResult(const char* key, const ScoreRecord& result, int score, ScoreRecord* records, int* row);

// Deletes the tables of every game mode.
StoreStatus DeleteTables();
