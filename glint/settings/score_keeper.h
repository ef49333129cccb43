#pragma once
// The game's side of the score keeper: the small program, installed set-group-id games
// at a fixed path, that alone reads and writes the shared score tables. The game runs it
// once per request with a pipe to its input and one from its output.
#include "stores/keeper_protocol.h"

#include <string>
#include <vector>

// How long the game waits for the keeper's answer: far beyond a merge, which takes
// milliseconds, so that only a keeper stopped or stuck is given up on.
inline constexpr int kKeeperWaitMs = 10000;

// Whether the keeper is installed (an executable file at its path).
bool KeeperInstalled();

// Runs the keeper with the request and waits for its answer, at most kKeeperWaitMs; a
// keeper that cannot be run, ends without a well-formed answer or takes longer (then it
// is killed) gives NoAnswer. It gets no environment and no descriptor but the two pipes
// and the game's standard error.
KeeperAnswer AskKeeper(const KeeperRequest& request);

// Tests: the keeper's command (the program and its arguments; empty: no keeper
// installed) and how long to wait for its answer, in milliseconds.
void UseKeeperForTesting(std::vector<std::string> command, int waitMs = kKeeperWaitMs);
