#pragma once
// The score tables of the game in play: through the score keeper when it is installed
// and keeps a shared folder, else in this process, in the user's own store.
#include "stores/table_store.h"

struct Session;

// Reads the table of the game mode in play into the session's score table (free places
// where there is none, or it cannot be read), then puts the live row into row 9. The
// session remembers where the table came from: the game's result goes back there.
void LoadScores(Session& s);

// Stores the game's result, the row at the game's rankRow, in the table of the game mode
// in play, where that table was read from (MergeResult there). On success the session's
// table and rankRow show the table as stored, with the results other copies of the game
// stored meanwhile. Otherwise both are left as they are, so that the result shows for
// this game, and the status says why it was not stored.
StoreStatus SaveScores(Session& s);

// Deletes the tables of every game mode: the shared ones when the keeper keeps a shared
// folder, else the user's own.
StoreStatus ClearScores();
