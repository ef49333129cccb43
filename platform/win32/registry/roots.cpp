#include "win32/registry/roots.h"
#include "win32/registry/games_store.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win32::registry {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ProcessEnv(const char* name)
{
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

fs::path HomeFolder(const GetEnv& env)
{
    if (auto home = env("HOME"); home && !home->empty()) return *home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

// An XDG base folder: the variable when it holds an absolute path, else HOME/fallback.
fs::path XdgFolder(const GetEnv& env, const char* variable, const char* fallback)
{
    if (auto v = env(variable); v && !v->empty() && fs::path(*v).is_absolute()) return *v;
    fs::path home = HomeFolder(env);
    return home.empty() ? fs::path() : home / fallback;
}

bool WritableFolder(const fs::path& dir)
{
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

// The shared scores folder of the Debian convention, when this user may write there. A
// program's own folder is its package's to make; the common one is made on first write.
std::optional<fs::path> MachineFolder(const fs::path& games_folder)
{
    fs::path dir = games_folder / MachineFolderName();
    if (WritableFolder(dir)) return dir;
    struct stat st {};
    if (!ProgramNamedStore() && ::stat(dir.c_str(), &st) != 0 && WritableFolder(games_folder)) return dir;
    return std::nullopt;
}

// The store folder of a set-group-id program, when the games group may write there. Only
// the installed folder counts: the program does not create it, and nothing from the
// environment names another one.
std::optional<fs::path> GroupFolder(const fs::path& games_folder)
{
    fs::path dir = games_folder / MachineFolderName();
    GroupScope group(dir);
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
        ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return dir;
    return std::nullopt;
}

fs::path UserDataFolder(const GetEnv& env)
{
    fs::path base = XdgFolder(env, "XDG_DATA_HOME", ".local/share");
    return base.empty() ? base : base / kFolderName;
}

} // namespace

fs::path RootFolder(Root root, const GetEnv& env, const fs::path& games_folder)
{
    if (root == Root::LocalMachine && RunsSetGroupId()) {
        if (auto shared = GroupFolder(games_folder)) return *shared;
        return UserDataFolder(env); // the user's own, reached without the group
    }
    const char* variable = root == Root::CurrentUser ? kCurrentUserVariable : kLocalMachineVariable;
    if (auto v = env(variable); v && !v->empty()) {
        std::error_code ec;
        fs::path dir = fs::absolute(*v, ec); // a later change of the working folder must not move it
        return ec ? fs::path(*v) : dir;
    }
    if (root == Root::CurrentUser) {
        fs::path base = XdgFolder(env, "XDG_CONFIG_HOME", ".config");
        return base.empty() ? base : base / kFolderName;
    }
    if (auto shared = MachineFolder(games_folder)) return *shared;
    return UserDataFolder(env);
}

fs::path RootFolder(Root root) { return RootFolder(root, ProcessEnv, GamesFolder()); }

} // namespace win32::registry
