// UseGamesStore and KeepGamesStore, and the scope in which the keeper's thread takes the
// games group back.
#include "win32api/games_store.h"
#include "win32/registry/games_store.h"

#include "win32/registry/group_ids.h"
#include "win32/registry/roots.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <sys/stat.h>

namespace win32::registry {

namespace {

// Decided once at start, before any thread exists; read-only afterwards.
struct GamesStore {
    std::string name;
    std::filesystem::path games_folder = kMachineGamesFolder;
    bool keeper = false;
    bool set_group_id = false;
    gid_t real = 0;  // the user's group
    gid_t games = 0; // the saved set-group-id
};

GamesStore& the_store()
{
    static GamesStore store;
    return store;
}

// Threads in a scope and the umask they replaced: umask belongs to the whole process.
struct SharedUmask {
    std::mutex mutex;
    int holders = 0;
    mode_t saved = 0;
};
SharedUmask shared_umask;

thread_local int scope_depth = 0;

bool one_folder_name(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

[[noreturn]] void CannotGiveUpGroup()
{
    std::fprintf(stderr, "cannot give up the games group; stopping\n");
    std::abort();
}

} // namespace

std::string MachineFolderName() { return the_store().name.empty() ? kFolderName : the_store().name; }

bool ProgramNamedStore() { return !the_store().name.empty(); }

std::filesystem::path GamesFolder() { return the_store().games_folder; }

bool KeepsGamesStore() { return the_store().keeper; }

bool RunsSetGroupId() { return the_store().set_group_id; }

GroupScope::GroupScope(const std::filesystem::path& root)
{
    const GamesStore& store = the_store();
    active_ = !store.name.empty() && root == store.games_folder / store.name;
    if (!active_ || scope_depth++ > 0) return;
    {
        std::lock_guard guard(shared_umask.mutex);
        if (shared_umask.holders++ == 0) shared_umask.saved = ::umask(007);
    }
    // Failing, the work below goes on without the group and simply cannot touch the store.
    if (store.set_group_id) CurrentGroupIds().SetThreadEffective(store.games);
}

GroupScope::~GroupScope()
{
    if (!active_ || --scope_depth > 0) return;
    const GamesStore& store = the_store();
    GroupIds& ids = CurrentGroupIds();
    gid_t real, effective, saved;
    if (store.set_group_id &&
        (!ids.SetThreadEffective(store.real) || !ids.Get(real, effective, saved) || effective != store.real))
        CannotGiveUpGroup();
    std::lock_guard guard(shared_umask.mutex);
    if (--shared_umask.holders == 0) ::umask(shared_umask.saved);
}

void ResetGamesStoreForTesting(const std::filesystem::path& games_folder)
{
    the_store() = GamesStore{};
    the_store().games_folder = games_folder;
}

} // namespace win32::registry

namespace win32 {

namespace {

using namespace win32::registry;

// Names the store; false for a name that is not one folder's.
bool name_store(const char* name, bool keeper)
{
    if (!name || !one_folder_name(name)) return false;
    GamesStore& store = the_store();
    store.name = name;
    store.keeper = keeper;
    store.set_group_id = false;
    return true;
}

} // namespace

bool UseGamesStore(const char* name)
{
    if (!name_store(name, false)) return false;
    return DropGamesGroup();
}

bool KeepGamesStore(const char* name)
{
    if (!name_store(name, true)) return false;
    GamesStore& store = the_store();
    GroupIds& ids = CurrentGroupIds();
    gid_t real, effective, saved;
    if (!ids.Get(real, effective, saved)) return false;
    if (effective == real && saved == real) return true; // an ordinary start: nothing to give up
    // Started set-group-id (the group is the effective one), or given up already (the
    // saved one): from now on the user's group everywhere but in the saved slot.
    const gid_t games = effective != real ? effective : saved;
    if (!ids.SetForProcess(real, real, games) || !ids.Get(real, effective, saved) || effective != real ||
        saved != games)
        return false;
    store.set_group_id = true;
    store.real = real;
    store.games = games;
    return true;
}

bool DropGamesGroup()
{
    GroupIds& ids = CurrentGroupIds();
    gid_t real, effective, saved;
    if (!ids.Get(real, effective, saved)) return false;
    if (effective != real || saved != real) {
        if (!ids.SetForProcess(real, real, real) || !ids.Get(real, effective, saved) || effective != real ||
            saved != real)
            return false;
    }
    the_store().set_group_id = false;
    return true;
}

} // namespace win32
