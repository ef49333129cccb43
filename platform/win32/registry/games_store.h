#pragma once
// The machine-wide store of a game under the games folder (win32api/games_store.h): its
// folder's name, whether this is the keeper of the store, whether it holds the games
// group as its saved set-group-id, and the scope in which a thread takes that group back.
#include <filesystem>
#include <string>

namespace win32::registry {

// The folder the machine-wide store takes under the games folder: the program's name
// once it called UseGamesStore or KeepGamesStore, else kFolderName.
std::string MachineFolderName();

// Whether the program named its store (UseGamesStore, KeepGamesStore).
bool ProgramNamedStore();

// The games folder: kMachineGamesFolder unless a test moved it.
std::filesystem::path GamesFolder();

// Whether the program keeps the store (KeepGamesStore): the store is the games folder's
// own folder or none.
bool KeepsGamesStore();

// Whether the keeper started set-group-id and now keeps the group as its saved one.
bool RunsSetGroupId();

// While it lives, when `root` is a program's own folder under the games folder
// (GamesFolder()/MachineFolderName()): files and folders made are for their owner and
// the group only (umask 007), whoever runs the program, and a set-group-id keeper holds
// the games group on the calling thread. Otherwise it does nothing. Nested scopes share
// one. If the group cannot be given up again at the end, the process is ended: it must
// never go on holding it.
class GroupScope {
public:
    explicit GroupScope(const std::filesystem::path& root);
    ~GroupScope();
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;

private:
    bool active_ = false;
};

// Tests: forget what UseGamesStore or KeepGamesStore decided, and put the games folder
// elsewhere.
void ResetGamesStoreForTesting(const std::filesystem::path& games_folder);

} // namespace win32::registry
