// Creating and replacing the record's files with plain system calls, relative to the
// folder held open: every step that makes a file durable is synced, the folder too.
#include "halvik/record/record_folder.h"

#include "halvik/record/write_all.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace halvik {

namespace {

constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;

// Writes, syncs and closes; errno of the first failure survives the close.
bool FillAndClose(int fd, std::string_view contents)
{
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

// Whether a file can be created in the folder, without leaving one behind: an unnamed
// file where the file system has them, else a named one removed at once.
bool CanCreateIn(int dir)
{
    int fd = ::openat(dir, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    for (int n = 0; n < 100; ++n) {
        std::string name = ".halvik-probe-" + std::to_string(::getpid()) + "-" + std::to_string(n);
        fd = ::openat(dir, name.c_str(), kCreateFlags, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        ::close(fd);
        ::unlinkat(dir, name.c_str(), 0);
        return true;
    }
    return false;
}

} // namespace

std::unique_ptr<RecordFolder> RecordFolder::Open(const std::string& path, std::string& error)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    if (!CanCreateIn(fd)) {
        error = std::string("no file can be made in it (") + std::strerror(errno) + ")";
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<RecordFolder>(new RecordFolder(fd, path));
}

RecordFolder::~RecordFolder() { ::close(fd_); }

std::string RecordFolder::CreateNew(std::string_view stem, const std::vector<NewFile>& files)
{
    for (int n = 1; n <= 10000; ++n) {
        std::string name(stem);
        if (n > 1) name += "-" + std::to_string(n);
        std::vector<std::string> made;
        bool taken = false;
        for (const auto& [extension, contents] : files) {
            std::string file = name + std::string(extension);
            int fd = ::openat(fd_, file.c_str(), kCreateFlags, 0600);
            bool ok = fd >= 0 && FillAndClose(fd, contents);
            if (fd >= 0) made.push_back(file);
            if (ok) continue;
            int saved = errno;
            for (const std::string& m : made) ::unlinkat(fd_, m.c_str(), 0);
            errno = saved;
            if (fd < 0 && errno == EEXIST) {
                taken = true;
                break;
            }
            return "";
        }
        if (taken) continue;
        if (!Sync()) return "";
        return name;
    }
    errno = EEXIST;
    return "";
}

bool RecordFolder::Replace(const std::string& name, std::string_view contents)
{
    // The new copy under a hidden name of its own, beside the file it replaces (a rename
    // is atomic only within one file system).
    for (int n = 0; n < 100; ++n) {
        std::string temp = "." + name + ".new" + (n ? std::to_string(n) : "");
        int fd = ::openat(fd_, temp.c_str(), kCreateFlags, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        if (FillAndClose(fd, contents) && ::renameat(fd_, temp.c_str(), fd_, name.c_str()) == 0) return true;
        int saved = errno;
        ::unlinkat(fd_, temp.c_str(), 0);
        errno = saved;
        return false;
    }
    errno = EEXIST;
    return false;
}

bool RecordFolder::Sync() { return ::fsync(fd_) == 0; }

} // namespace halvik
