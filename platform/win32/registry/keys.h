#pragma once
// Open keys: what an HKEY stands for, and the table of handles that are alive.
#include "win32api/base.h"
#include "win32/registry/roots.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace win32::registry {

struct Key {
    Root root = Root::CurrentUser;
    std::filesystem::path root_folder;
    std::vector<std::string> folders; // folder names below the root
    DWORD access = 0;
};

// The key an HKEY names: a predefined root (resolved now, all access) or an open key.
// nullopt for a handle that is not open or a root that has no folder.
std::optional<Key> KeyOf(HKEY handle);

HKEY OpenHandle(Key key);
bool CloseKeyHandle(HKEY handle);

} // namespace win32::registry
