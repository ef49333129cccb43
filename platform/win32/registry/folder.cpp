// The store's folders by descriptor: opening without links, making, syncing, listing.
#include "win32/registry/folder.h"

#include "win32api/registry.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win32::registry {

namespace fs = std::filesystem;

namespace {

// Every folder descriptor is read-only, must name a directory and is not inherited across exec.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Opens by path, following links, for roots and their parents only; if the open fails, the Folder
// stays closed and SyncFolder does nothing.
void sync_path(const fs::path& dir)
{
    Folder folder(::open(dir.c_str(), kFolderFlags));
    SyncFolder(folder);
}

// mkdir -p, syncing the parent of every folder made, so that a new root survives a crash.
LSTATUS make_folders(const fs::path& dir)
{
    struct stat st {};
    // Something already at that path that is not a folder gives ERROR_ACCESS_DENIED.
    if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
    if (errno != ENOENT) return StatusFromErrno(errno);
    fs::path parent = dir.parent_path();
    // The parent of "a" is empty and the parent of "/" is "/" itself, and both end the recursion;
    // "a/b/c" makes a, then a/b, then a/b/c, syncing ".", a and a/b in turn.
    if (!parent.empty() && parent != dir)
        if (LSTATUS s = make_folders(parent); s != ERROR_SUCCESS) return s;
    // EEXIST is accepted: another process may make the folder between the stat and the mkdir.
    if (::mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) return StatusFromErrno(errno);
    // A single relative name has an empty parent, so its entry lives in the current folder.
    sync_path(parent.empty() ? fs::path(".") : parent);
    return ERROR_SUCCESS;
}

} // namespace

// Any error not listed becomes ERROR_REGISTRY_IO_FAILED; ELOOP, which O_NOFOLLOW gives for a link,
// counts as access denied.
LSTATUS StatusFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case ELOOP: return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM: return ERROR_OUTOFMEMORY;
    default: return ERROR_REGISTRY_IO_FAILED;
    }
}

Folder::~Folder()
{
    if (fd_ >= 0) ::close(fd_);
}

Folder& Folder::operator=(Folder&& other) noexcept
{
    // Without this guard a self-move would close fd_ and then keep the closed number.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

LSTATUS OpenChild(const Folder& dir, const std::string& name, Folder& out)
{
    // O_NOFOLLOW makes a link under that name fail with ELOOP, and O_DIRECTORY makes a file fail
    // with ENOTDIR; both are mapped below to ERROR_ACCESS_DENIED, not to StatusFromErrno's
    // not-found for ENOTDIR.
    int fd = ::openat(dir.fd(), name.c_str(), kFolderFlags | O_NOFOLLOW);
    if (fd >= 0) {
        out = Folder(fd);
        return ERROR_SUCCESS;
    }
    if (errno == ENOENT) return ERROR_FILE_NOT_FOUND;
    if (errno == ELOOP || errno == ENOTDIR) return ERROR_ACCESS_DENIED; // a link or a file
    return StatusFromErrno(errno);
}

LSTATUS MakeChild(const Folder& dir, const std::string& name, Folder& out, bool* created)
{
    if (created) *created = false;
    if (::mkdirat(dir.fd(), name.c_str(), 0777) == 0) {
        // dir is synced only when the folder was really made, so the new entry is flushed to the
        // disk.
        SyncFolder(dir);
        if (created) *created = true;
    } else if (errno != EEXIST) {
        return StatusFromErrno(errno);
    }
    return OpenChild(dir, name, out); // EEXIST: whatever is there must be a real folder
}

LSTATUS OpenRootFolder(const fs::path& root, bool create, Folder& out)
{
    fs::path dir = root.lexically_normal();
    // lexically_normal keeps a trailing slash as an empty filename, which is stripped here.
    if (!dir.has_filename() && dir.has_parent_path()) dir = dir.parent_path(); // "a/b/" is "a/b"
    if (create)
        if (LSTATUS s = make_folders(dir); s != ERROR_SUCCESS) return s;
    int fd = ::open(dir.c_str(), kFolderFlags);
    if (fd < 0) return StatusFromErrno(errno);
    out = Folder(fd);
    return ERROR_SUCCESS;
}

void SyncFolder(const Folder& dir)
{
    // The result of fsync is not checked; a closed Folder is skipped.
    if (dir.is_open()) ::fsync(dir.fd());
}

bool ListEntries(const Folder& dir, void (*each)(void*, std::string_view, EntryKind), void* context)
{
    // A descriptor of its own, so that its reading position is not shared with dir's.
    int fd = ::openat(dir.fd(), ".", kFolderFlags);
    if (fd < 0) return false;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return false;
    }
    // readdir returns null both at the end and on an error, and either way the listing ends with
    // true.
    while (const dirent* e = ::readdir(d)) {
        std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        // DT_LNK and every other type fall to Other, so links are never followed.
        EntryKind kind = e->d_type == DT_DIR   ? EntryKind::Folder
                         : e->d_type == DT_REG ? EntryKind::File
                                               : EntryKind::Other;
        // When the file system leaves d_type unknown, the entry is looked at without following a
        // link; if that fails too, it stays Other.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                kind = S_ISDIR(st.st_mode)   ? EntryKind::Folder
                       : S_ISREG(st.st_mode) ? EntryKind::File
                                             : EntryKind::Other;
        }
        each(context, name, kind);
    }
    ::closedir(d);
    return true;
}

} // namespace win32::registry
