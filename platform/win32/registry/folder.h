#pragma once
// An open folder of the store, and the few system calls made on it. Everything below a
// root is reached from the root's descriptor, one name at a time, never through a link:
// a link planted where a key folder should be can neither lead a write out of the root
// nor be swapped in between a check and the use.
#include "win32api/base.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace win32::registry {

// The registry result for a failed system call.
LSTATUS StatusFromErrno(int error);

class Folder {
public:
    Folder() = default;
    explicit Folder(int fd) : fd_(fd) {}
    ~Folder();
    Folder(Folder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    int fd() const { return fd_; }
    bool is_open() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Opens the folder `name` inside dir. A link or a file under that name is refused with
// ERROR_ACCESS_DENIED: it is there, but it is not a key.
LSTATUS OpenChild(const Folder& dir, const std::string& name, Folder& out);

// Creates the folder `name` inside dir (syncing dir) and opens it; an existing one is opened.
LSTATUS MakeChild(const Folder& dir, const std::string& name, Folder& out, bool* created);

// Opens a root folder by its path, which may pass through links (the user chose it).
// With create, missing folders on the way are made, each new one's parent synced.
LSTATUS OpenRootFolder(const std::filesystem::path& root, bool create, Folder& out);

void SyncFolder(const Folder& dir);

enum class EntryKind { Folder, File, Other };

// The non-template part of ForEachEntry.
bool ListEntries(const Folder& dir, void (*each)(void*, std::string_view, EntryKind), void* context);

// Calls f(name, kind) for every entry of dir, hidden ones included; links are Other.
// False when dir cannot be listed.
template <class F>
bool ForEachEntry(const Folder& dir, F f)
{
    return ListEntries(
        dir, [](void* c, std::string_view name, EntryKind kind) { (*static_cast<F*>(c))(name, kind); }, &f);
}

} // namespace win32::registry
