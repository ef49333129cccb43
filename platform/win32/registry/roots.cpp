#include "win32/registry/roots.h"

#include "win32/registry/games_store.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win32::registry {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> process_env(const char* name)
{
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

fs::path home_folder(const GetEnv& env)
{
    if (auto home = env("HOME"); home && !home->empty()) return *home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

// An XDG base folder: the variable when it holds an absolute path, else HOME/fallback.
fs::path xdg_folder(const GetEnv& env, const char* variable, const char* fallback)
{
    if (auto v = env(variable); v && !v->empty() && fs::path(*v).is_absolute()) return *v;
    fs::path home = home_folder(env);
    return home.empty() ? fs::path() : home / fallback;
}

bool writable_folder(const fs::path& dir)
{
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

// The shared scores folder of the Debian convention, when this user may write there. A
// program's own folder is its package's to make; the common one is made on first write.
std::optional<fs::path> machine_folder(const fs::path& games_folder)
{
    fs::path dir = games_folder / MachineFolderName();
    if (writable_folder(dir)) return dir;
    struct stat st {};
    if (!ProgramNamedStore() && ::stat(dir.c_str(), &st) != 0 && writable_folder(games_folder)) return dir;
    return std::nullopt;
}

// The keeper's store: the program's own folder under the games folder while it is there.
// Only the installed folder counts: the keeper does not create it, and nothing from the
// environment names another one.
fs::path kept_folder(const fs::path& games_folder)
{
    fs::path dir = games_folder / MachineFolderName();
    GroupScope group(dir);
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return dir;
    return {};
}

fs::path user_data_folder(const GetEnv& env)
{
    fs::path base = xdg_folder(env, "XDG_DATA_HOME", ".local/share");
    return base.empty() ? base : base / kFolderName;
}

} // namespace

fs::path RootFolder(Root root, const GetEnv& env, const fs::path& games_folder)
{
    if (KeepsGamesStore()) return root == Root::LocalMachine ? kept_folder(games_folder) : fs::path();
    const char* variable = root == Root::CurrentUser ? kCurrentUserVariable : kLocalMachineVariable;
    if (auto v = env(variable); v && !v->empty()) {
        std::error_code ec;
        fs::path dir = fs::absolute(*v, ec); // a later change of the working folder must not move it
        return ec ? fs::path(*v) : dir;
    }
    if (root == Root::CurrentUser) {
        fs::path base = xdg_folder(env, "XDG_CONFIG_HOME", ".config");
        return base.empty() ? base : base / kFolderName;
    }
    if (auto shared = machine_folder(games_folder)) return *shared;
    return user_data_folder(env);
}

fs::path RootFolder(Root root) { return RootFolder(root, process_env, GamesFolder()); }

} // namespace win32::registry
