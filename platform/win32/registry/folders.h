#pragma once
// The file operations under a root: finding keys and values by name, replacing a value
// atomically, removing keys. Callers hold the root's lock.
#include "win32api/base.h"
#include "win32/registry/names.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace win32::registry {

// The registry result for a failed system call.
LSTATUS StatusFromErrno(int error);

// The folder of the key named `name` (matched without regard to case) inside `dir`.
std::optional<std::string> FindKeyFolder(const std::filesystem::path& dir, std::string_view name);

// The files of the value `name` in `dir`, newest first. There is at most one, except after
// a crash in the middle of a change of type, when the newest is the value.
struct ValueFile {
    std::string file_name;
    ValueFileName parsed;
};
std::vector<ValueFile> FindValueFiles(const std::filesystem::path& dir, std::string_view name);

// Resolves key names below dir into folder names, creating the missing ones when asked.
// Sets *created when the last folder was made here.
LSTATUS WalkKeyPath(const std::filesystem::path& dir, const std::vector<std::string>& names, bool create,
                    std::vector<std::string>& folders, bool* created);

// Writes a file under a temporary name in dir, flushes it and renames it into place;
// the folder is flushed too. On failure nothing has changed.
LSTATUS ReplaceFile(const std::filesystem::path& dir, const std::string& file_name, const BYTE* data,
                    std::size_t size);

// Reads at most capacity bytes of the file into out (which may be null); reports its size.
LSTATUS ReadValueFile(const std::filesystem::path& file, BYTE* out, std::size_t capacity, std::size_t& size);

LSTATUS RemoveFile(const std::filesystem::path& dir, const std::string& file_name);

// Makes the folder vanish at once (renamed to a hidden name), then deletes its contents.
LSTATUS RemoveFolder(const std::filesystem::path& dir, const std::string& folder_name);

// Removes every key and value inside dir, keeping dir.
LSTATUS EmptyFolder(const std::filesystem::path& dir);

// Whether dir holds folders of keys.
bool HasSubkeys(const std::filesystem::path& dir);

void SyncFolder(const std::filesystem::path& dir);

} // namespace win32::registry
