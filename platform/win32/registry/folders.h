#pragma once
// The file operations under a root: finding keys and values by name, replacing a value
// atomically, removing keys. Callers hold the root's lock.
#include "win32api/base.h"
#include "win32/registry/folder.h"
#include "win32/registry/names.h"

#include <cstddef>
#include <string>
#include <vector>

namespace win32::registry {

// The folder of the key named `name` (matched without regard to case) inside dir, in
// `found`. ERROR_ACCESS_DENIED when a link or a file holds the key's own name.
LSTATUS FindKeyFolder(const Folder& dir, std::string_view name, std::string& found);

// The files of the value `name` in dir, newest first. There is at most one, except after
// a crash in the middle of a change of type, when the newest is the value.
struct ValueFile {
    std::string file_name;
    ValueFileName parsed;
};
std::vector<ValueFile> FindValueFiles(const Folder& dir, std::string_view name);

// Resolves key names below dir into folder names, creating the missing ones when asked,
// and opens the last one. Sets *created when the last folder was made here.
LSTATUS WalkKeyPath(const Folder& dir, const std::vector<std::string>& names, bool create,
                    std::vector<std::string>& folders, Folder& last, bool* created);

// Opens the folders of an open key, by the exact names found when it was opened.
LSTATUS OpenFolders(const Folder& root, const std::vector<std::string>& folders, Folder& out);

// Writes a file under a temporary name in dir, flushes it and renames it into place;
// the folder is flushed too. On failure nothing has changed.
LSTATUS ReplaceFile(const Folder& dir, const std::string& file_name, const BYTE* data, std::size_t size);

// Reads at most capacity bytes of the file into out (which may be null); reports its size.
LSTATUS ReadValueFile(const Folder& dir, const std::string& file_name, BYTE* out, std::size_t capacity,
                      std::size_t& size);

LSTATUS RemoveFile(const Folder& dir, const std::string& file_name);

// Makes the folder vanish at once (renamed to a hidden name), then deletes its contents.
LSTATUS RemoveFolder(const Folder& dir, const std::string& folder_name);

// Removes every key and value inside dir, keeping dir.
LSTATUS EmptyFolder(const Folder& dir);

// Whether dir holds folders of keys.
bool HasSubkeys(const Folder& dir);

} // namespace win32::registry
