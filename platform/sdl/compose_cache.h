// libX11 reads the locale's compose table each time SDL opens the input method at start:
// half a megabyte of text for a UTF-8 locale, about a third of the time to the first
// frame. Given a folder in XCOMPOSECACHE it keeps a compiled copy there and maps that
// instead, after checking it is the user's and made from the same table. It never does
// for root or a process with another user's or group's rights.
#pragma once

#include <functional>
#include <string>

namespace sdlhost {

struct ComposeCacheContext {
    bool own_rights = false;          // not root, no other user's or group's rights
    const char* chosen = nullptr;     // XCOMPOSECACHE
    const char* cache_home = nullptr; // XDG_CACHE_HOME
    const char* home = nullptr;       // HOME
};

// The folder for the compiled tables, or empty: the user chose one (XCOMPOSECACHE, or
// libX11's own ~/.compose-cache made), there is no home, or libX11 would not use it.
std::string compose_cache_folder(const ComposeCacheContext& context);

// Runs `start` (which opens the X input method) with XCOMPOSECACHE naming the folder (made
// if missing); the variable is gone again afterwards, so programs started later keep the
// user's settings. Returns what `start` returned.
int with_compose_cache(const std::function<int()>& start);

} // namespace sdlhost
