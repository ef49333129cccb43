/*
 * Finds and changes keys and values as folders and files under a root, working only through open
 * folder descriptors. A key name is encoded into a folder name and looked up by an exact open
 * first, then by a case-blind scan with SameName. WalkKeyPath records the exact folder names it
 * resolves, so that OpenFolders can later reopen the same chain without matching names again.
 * ReplaceFile writes a value through a temporary file, fsync, rename and folder fsync, and
 * ReadValueFile reads it back. RemoveFolder renames a key to a hidden doomed name before
 * RemoveTree deletes it, and the listings here skip hidden names.
 */
#include "win32/registry/folders.h"

#include "win32/registry/leftovers.h"
#include "win32api/registry.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace win32::registry {

namespace {

// Hidden entries (a leading '.') are the store's own: never a key or a value.
bool is_hidden(std::string_view name) { return !name.empty() && name.front() == '.'; }

LSTATUS write_all(int fd, const BYTE* data, std::size_t size)
{
    // write may take fewer bytes than asked, so the rest is written again; an interrupted call is
    // retried.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return StatusFromErrno(errno);
        }
        data += n;
        size -= std::size_t(n);
    }
    return ERROR_SUCCESS;
}

timespec modified_time(const Folder& dir, const std::string& file)
{
    struct stat st {};
    // A file that cannot be looked at gets time zero, which puts it last in the newest-first
    // order.
    if (::fstatat(dir.fd(), file.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
    return st.st_mtim;
}

// A new file under a fresh temporary name; its descriptor, or -1 with errno set.
int create_temporary(const Folder& dir, std::string& name)
{
    // Eight fresh names are tried; if all of them are taken, -1 is returned with errno still
    // EEXIST. O_EXCL never opens an existing file, and O_NOFOLLOW never goes through a link.
    for (int attempt = 0; attempt < 8; ++attempt) {
        name = TemporaryName();
        int fd = ::openat(dir.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

LSTATUS FindKeyFolder(const Folder& dir, std::string_view name, std::string& found)
{
    std::string wanted = EncodeKeyName(name);
    // An encoded name too long for a file name can exist nowhere, so the answer is not-found
    // rather than an error.
    if (wanted.size() > kMaxFileName) return ERROR_FILE_NOT_FOUND; // no folder can have it
    Folder exact;
    LSTATUS s = OpenChild(dir, wanted, exact);
    if (s == ERROR_SUCCESS) {
        found = wanted;
        return ERROR_SUCCESS;
    }
    // A link or a file under the exact name stops the search; the case-blind scan runs only when
    // that name is absent.
    if (s != ERROR_FILE_NOT_FOUND) return s;
    bool any = false;
    bool listed = ForEachEntry(dir, [&](std::string_view entry, EntryKind kind) {
        // The first match in readdir's order wins, and that order is not fixed.
        if (!any && kind == EntryKind::Folder && !is_hidden(entry) && SameName(entry, wanted)) {
            found = std::string(entry);
            any = true;
        }
    });
    if (!listed) return ERROR_ACCESS_DENIED;
    return any ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

std::vector<ValueFile> FindValueFiles(const Folder& dir, std::string_view name)
{
    std::string wanted = EncodeValueName(name);
    std::vector<ValueFile> files;
    ForEachEntry(dir, [&](std::string_view entry, EntryKind kind) {
        if (kind != EntryKind::File || is_hidden(entry)) return;
        auto parsed = ParseValueFileName(entry);
        if (parsed && SameName(parsed->stem, wanted)) files.push_back({std::string(entry), *parsed});
    });
    // Newest first, by seconds and then nanoseconds; equal times are ordered by file name, so the
    // order is the same every time.
    if (files.size() > 1) {
        std::vector<std::pair<timespec, ValueFile>> dated;
        for (auto& f : files) dated.emplace_back(modified_time(dir, f.file_name), std::move(f));
        std::sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) {
            if (a.first.tv_sec != b.first.tv_sec) return a.first.tv_sec > b.first.tv_sec;
            if (a.first.tv_nsec != b.first.tv_nsec) return a.first.tv_nsec > b.first.tv_nsec;
            return a.second.file_name < b.second.file_name;
        });
        files.clear();
        for (auto& d : dated) files.push_back(std::move(d.second));
    }
    return files;
}

LSTATUS WalkKeyPath(const Folder& dir, const std::vector<std::string>& names, bool create,
                    std::vector<std::string>& folders, Folder& last, bool* created)
{
    if (created) *created = false;
    const Folder* here = &dir;
    Folder next;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string folder;
        LSTATUS s = FindKeyFolder(*here, names[i], folder);
        if (s == ERROR_SUCCESS) {
            // FindKeyFolder dropped its own descriptor, so the found name is opened again from
            // here.
            s = OpenChild(*here, folder, next);
        } else if (s == ERROR_FILE_NOT_FOUND && create) {
            folder = EncodeKeyName(names[i]);
            // A name too long to create is ERROR_INVALID_PARAMETER, whereas the lookup above
            // called it not-found.
            if (folder.size() > kMaxFileName) return ERROR_INVALID_PARAMETER;
            bool made = false;
            s = MakeChild(*here, folder, next, &made);
            // Only the last level reports whether it was made; earlier folders made on the way do
            // not.
            if (created && i + 1 == names.size()) *created = made;
        }
        if (s != ERROR_SUCCESS) return s;
        folders.push_back(folder);
        // Each level is opened from the descriptor of the level before; here is used before the
        // move, which closes the previous folder.
        last = std::move(next);
        here = &last;
    }
    // With no names, last becomes a new descriptor of dir itself and folders is left unchanged.
    if (names.empty()) return OpenChild(dir, ".", last);
    return ERROR_SUCCESS;
}

LSTATUS OpenFolders(const Folder& root, const std::vector<std::string>& folders, Folder& out)
{
    // On a failure out ends up closed, except when the first open of root fails.
    LSTATUS s = OpenChild(root, ".", out);
    for (const auto& name : folders) {
        if (s != ERROR_SUCCESS) break;
        Folder next;
        s = OpenChild(out, name, next);
        out = std::move(next);
    }
    return s;
}

LSTATUS ReplaceFile(const Folder& dir, const std::string& file_name, const BYTE* data, std::size_t size)
{
    // Too long a name is refused before any temporary file is made.
    if (file_name.size() > kMaxFileName) return ERROR_INVALID_PARAMETER;
    std::string temp;
    int fd = create_temporary(dir, temp);
    if (fd < 0) return StatusFromErrno(errno);
    LSTATUS status = write_all(fd, data, size);
    // Flushing before the rename means the name never appears over contents that are not yet on
    // the disk.
    if (status == ERROR_SUCCESS && ::fsync(fd) != 0) status = StatusFromErrno(errno);
    if (::close(fd) != 0 && status == ERROR_SUCCESS) status = StatusFromErrno(errno);
    if (status == ERROR_SUCCESS && ::renameat(dir.fd(), temp.c_str(), dir.fd(), file_name.c_str()) != 0)
        status = StatusFromErrno(errno);
    // On any failure the temporary file is unlinked and the old file under file_name is untouched.
    if (status != ERROR_SUCCESS) {
        ::unlinkat(dir.fd(), temp.c_str(), 0);
        return status;
    }
    // Flushing the folder makes the rename itself survive a crash.
    SyncFolder(dir);
    return ERROR_SUCCESS;
}

LSTATUS ReadValueFile(const Folder& dir, const std::string& file_name, BYTE* out, std::size_t capacity,
                      std::size_t& size)
{
    // Not a link, and never waiting on a pipe someone put there.
    int fd = ::openat(dir.fd(), file_name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return StatusFromErrno(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        return StatusFromErrno(e);
    }
    // Pipes, devices and sizes over 0xffffffff bytes are reported as corrupt.
    if (!S_ISREG(st.st_mode) || st.st_size < 0 || std::uint64_t(st.st_size) > 0xffffffffull) {
        ::close(fd);
        return ERROR_REGISTRY_CORRUPT;
    }
    size = std::size_t(st.st_size);
    LSTATUS status = ERROR_SUCCESS;
    // With a null out or too small a capacity nothing is read and only the size is reported, with
    // success.
    if (out && size <= capacity) {
        std::size_t got = 0;
        while (got < size) {
            ssize_t n = ::read(fd, out + got, size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                status = StatusFromErrno(errno);
                break;
            }
            if (n == 0) break; // shortened by someone outside the store: report what is there
            got += std::size_t(n);
        }
        // size becomes the count actually read, which is less than the file's size if it ended
        // early.
        size = got;
    }
    ::close(fd);
    return status;
}

LSTATUS RemoveFile(const Folder& dir, const std::string& file_name)
{
    // A file that is already gone counts as removed.
    if (::unlinkat(dir.fd(), file_name.c_str(), 0) != 0 && errno != ENOENT) return StatusFromErrno(errno);
    return ERROR_SUCCESS;
}

LSTATUS RemoveFolder(const Folder& dir, const std::string& folder_name)
{
    std::string doomed;
    int error = EEXIST;
    // A new doomed name is tried while the old one is taken (EEXIST, or ENOTEMPTY for a folder
    // with contents); any other error stops at once.
    for (int attempt = 0; attempt < 8 && (error == EEXIST || error == ENOTEMPTY); ++attempt) {
        doomed = DoomedName();
        error = ::renameat(dir.fd(), folder_name.c_str(), dir.fd(), doomed.c_str()) == 0 ? 0 : errno;
    }
    if (error != 0) return StatusFromErrno(error);
    SyncFolder(dir);
    RemoveTree(dir, doomed); // what is left of a failure stays hidden, and goes later
    return ERROR_SUCCESS;
}

LSTATUS EmptyFolder(const Folder& dir)
{
    std::vector<std::pair<std::string, EntryKind>> entries;
    // All names are collected before any removal, so the listing does not run over a changing
    // folder; hidden entries such as doomed folders are kept.
    ForEachEntry(dir, [&](std::string_view name, EntryKind kind) {
        if (!is_hidden(name)) entries.emplace_back(name, kind);
    });
    LSTATUS status = ERROR_SUCCESS;
    for (const auto& [name, kind] : entries) {
        // Anything that is not a folder, links included, is unlinked as a file.
        LSTATUS s = kind == EntryKind::Folder ? RemoveFolder(dir, name) : RemoveFile(dir, name);
        // Removal goes on past a failure, and the last failure is the one returned.
        if (s != ERROR_SUCCESS) status = s;
    }
    SyncFolder(dir);
    return status;
}

bool HasSubkeys(const Folder& dir)
{
    bool any = false;
    ForEachEntry(dir, [&](std::string_view name, EntryKind kind) {
        // Links and hidden folders do not count as subkeys.
        any = any || (kind == EntryKind::Folder && !is_hidden(name));
    });
    return any;
}

} // namespace win32::registry
