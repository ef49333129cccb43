#pragma once
// A game's machine-wide store (HKEY_LOCAL_MACHINE) in a folder of its own under
// /var/games, shared by every user of the machine through the games group, the way
// Debian's games share their score files. Not part of the Win32 API.
//
// The game itself holds no privilege: a small keeper program, the only file installed
// set-group-id games, reads and writes the shared folder for it. The game uses
// UseGamesStore, the keeper KeepGamesStore.

namespace win32 {

// For the game. Call first thing in main, before anything else runs and before any
// thread starts. From then on HKEY_LOCAL_MACHINE lives in /var/games/<name> whenever
// this user may write there, else in the user's own folder. A program started
// set-group-id anyway gives the group up here for good: real, effective and saved group
// are the user's from then on. False when it could not: the program must end at once.
bool UseGamesStore(const char* name);

// For the keeper. Call first thing in main, like UseGamesStore. HKEY_LOCAL_MACHINE is
// then /var/games/<name> while that folder is there, and no root at all otherwise:
// never the user's own folder, and nothing from the environment moves it.
// HKEY_CURRENT_USER has no folder. Started set-group-id, the program gives the group up
// here but keeps it as the saved set-group-id; the registry takes it back, for the
// calling thread alone, only while it works in the folder, and what it creates there is
// shared with the group and nobody else, whatever the user's umask.
// False when the group could not be given up: the program must end at once.
bool KeepGamesStore(const char* name);

// Gives the games group up for good, saved set-group-id included (the keeper, once its
// work is done). False when the system refused: the program must end at once.
bool DropGamesGroup();

} // namespace win32
