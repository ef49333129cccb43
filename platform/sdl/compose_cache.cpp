/*
 * Picks a folder for libX11's compiled compose tables and names it in XCOMPOSECACHE only while a
 * start routine runs. compose_cache_folder decides from the process's rights and the environment,
 * and with_compose_cache makes that folder, sets the variable, calls start, then unsets it.
 */
#include "sdl/compose_cache.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace sdlhost {

namespace {

bool absolute(const char* path) { return path && *path == '/'; }

bool is_folder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p; what is made is the user's alone, as the XDG base directories ask.
bool make_folder(const std::string& path)
{
    // The search starts at 1 so the leading slash makes no empty mkdir. Parent failures are
    // ignored: for "/a/b/c" it tries "/a" and "/a/b", then "/a/b/c".
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    // An existing folder makes mkdir fail, so is_folder accepts it.
    return ::mkdir(path.c_str(), 0700) == 0 || is_folder(path);
}

} // namespace

std::string compose_cache_folder(const ComposeCacheContext& context)
{
    if (!context.own_rights || (context.chosen && *context.chosen)) return {};
    if (!absolute(context.home)) return {};
    const std::string home = context.home;
    if (is_folder(home + "/.compose-cache")) return {}; // libX11 uses that one already
    const std::string base = absolute(context.cache_home) ? std::string(context.cache_home) : home + "/.cache";
    return base + "/win32-layer/compose";
}

int with_compose_cache(const std::function<int()>& start)
{
    const ComposeCacheContext context{getuid() == geteuid() && getgid() == getegid() && geteuid() != 0,
                                      std::getenv("XCOMPOSECACHE"), std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")};
    const std::string folder = compose_cache_folder(context);
    // If any step fails, named stays false: start still runs, and the user's own XCOMPOSECACHE is
    // not unset afterwards.
    const bool named = !folder.empty() && make_folder(folder) && ::setenv("XCOMPOSECACHE", folder.c_str(), 1) == 0;
    const int result = start();
    if (named) ::unsetenv("XCOMPOSECACHE");
    return result;
}

} // namespace sdlhost
