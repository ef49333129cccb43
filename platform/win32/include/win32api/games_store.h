#pragma once
// A game's machine-wide store (HKEY_LOCAL_MACHINE) in a folder of its own under
// /var/games, shared by every user of the machine through the games group, the way
// Debian's games share their score files. Not part of the Win32 API.

namespace win32 {

// Call first thing in main, before anything else runs and before any thread starts.
// From then on HKEY_LOCAL_MACHINE lives in /var/games/<name> whenever this user may
// write there.
//
// A program installed set-group-id games gives the group up here: it stays only as the
// saved set-group-id, and the registry takes it back, for the calling thread alone, only
// while it works in that folder. Then nothing from the environment moves the
// machine-wide store, and what the registry creates there is shared with the group and
// nobody else, whatever the user's umask. When the folder is missing or the group
// cannot write it, the machine-wide keys are the user's own (as without the group).
//
// False when the group could not be given up: the program must end at once.
bool UseGamesStore(const char* name);

} // namespace win32
