#pragma once
// The score keeper: the one program installed set-group-id games, so that the game
// itself needs no privilege. Run by the game once per request, it reads one request on
// its input, checks every field, does what is asked in the shared folder under the
// store's lock and answers with the table as now stored (stores/keeper_protocol.h).

// The whole program. It first closes every descriptor but the standard three, forgets
// its environment and gives the group up until the store needs it (KeepGamesStore);
// once the request is served it gives the group up for good, then answers. The exit
// status: 0 when the request was served, 1 when it was refused or the store failed,
// 2 when the group could not be given up.
int KeeperMain();

// Reads a request from in, serves it and writes the answer to out (KeeperMain after the
// setting up); the exit status.
int ServeRequest(int in, int out);
