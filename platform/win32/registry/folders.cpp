#include "win32/registry/folders.h"
#include "win32api/registry.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace win32::registry {

namespace fs = std::filesystem;

namespace {

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

enum class Kind { Folder, File, Other };

Kind KindOf(const fs::path& dir, const dirent* e)
{
    if (e->d_type == DT_DIR) return Kind::Folder;
    if (e->d_type == DT_REG) return Kind::File;
    if (e->d_type != DT_UNKNOWN) return Kind::Other;
    struct stat st{};
    if (::lstat((dir / e->d_name).c_str(), &st) != 0) return Kind::Other;
    return S_ISDIR(st.st_mode) ? Kind::Folder : S_ISREG(st.st_mode) ? Kind::File : Kind::Other;
}

// Calls f(name, kind) for every entry of dir that is not the store's own (hidden).
template <class F>
void ForEachEntry(const fs::path& dir, F f)
{
    std::unique_ptr<DIR, DirCloser> d(::opendir(dir.c_str()));
    if (!d) return;
    while (const dirent* e = ::readdir(d.get())) {
        if (e->d_name[0] == '.') continue;
        f(std::string_view(e->d_name), KindOf(dir, e));
    }
}

std::string HiddenName(const char* what)
{
    static std::atomic<unsigned> counter{0};
    return std::string(".") + what + "." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

LSTATUS WriteAll(int fd, const BYTE* data, std::size_t size)
{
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

timespec ModifiedTime(const fs::path& file)
{
    struct stat st{};
    if (::lstat(file.c_str(), &st) != 0) return {};
    return st.st_mtim;
}

} // namespace

LSTATUS StatusFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM:
        return ERROR_OUTOFMEMORY;
    default:
        return ERROR_REGISTRY_IO_FAILED;
    }
}

std::optional<std::string> FindKeyFolder(const fs::path& dir, std::string_view name)
{
    std::string wanted = EncodeKeyName(name);
    struct stat st{};
    if (::lstat((dir / wanted).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return wanted;
    std::optional<std::string> found;
    ForEachEntry(dir, [&](std::string_view entry, Kind kind) {
        if (!found && kind == Kind::Folder && SameName(entry, wanted)) found = std::string(entry);
    });
    return found;
}

std::vector<ValueFile> FindValueFiles(const fs::path& dir, std::string_view name)
{
    std::string wanted = EncodeValueName(name);
    std::vector<ValueFile> files;
    ForEachEntry(dir, [&](std::string_view entry, Kind kind) {
        if (kind != Kind::File) return;
        auto parsed = ParseValueFileName(entry);
        if (parsed && SameName(parsed->stem, wanted)) files.push_back({std::string(entry), *parsed});
    });
    if (files.size() > 1) {
        std::vector<std::pair<timespec, ValueFile>> dated;
        for (auto& f : files) dated.emplace_back(ModifiedTime(dir / f.file_name), std::move(f));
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

LSTATUS WalkKeyPath(const fs::path& dir, const std::vector<std::string>& names, bool create,
                    std::vector<std::string>& folders, bool* created)
{
    fs::path here = dir;
    if (created) *created = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto folder = FindKeyFolder(here, names[i]);
        if (!folder) {
            if (!create) return ERROR_FILE_NOT_FOUND;
            std::string name = EncodeKeyName(names[i]);
            if (name.size() > kMaxFileName) return ERROR_INVALID_PARAMETER;
            if (::mkdir((here / name).c_str(), 0777) != 0 && errno != EEXIST) return StatusFromErrno(errno);
            SyncFolder(here);
            if (created && i + 1 == names.size()) *created = true;
            folder = name;
        }
        folders.push_back(*folder);
        here /= *folder;
    }
    return ERROR_SUCCESS;
}

LSTATUS ReplaceFile(const fs::path& dir, const std::string& file_name, const BYTE* data, std::size_t size)
{
    if (file_name.size() > kMaxFileName) return ERROR_INVALID_PARAMETER;
    fs::path temp = dir / HiddenName("tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return StatusFromErrno(errno);
    LSTATUS status = WriteAll(fd, data, size);
    if (status == ERROR_SUCCESS && ::fsync(fd) != 0) status = StatusFromErrno(errno);
    if (::close(fd) != 0 && status == ERROR_SUCCESS) status = StatusFromErrno(errno);
    if (status == ERROR_SUCCESS && ::rename(temp.c_str(), (dir / file_name).c_str()) != 0)
        status = StatusFromErrno(errno);
    if (status != ERROR_SUCCESS) {
        ::unlink(temp.c_str());
        return status;
    }
    SyncFolder(dir);
    return ERROR_SUCCESS;
}

LSTATUS ReadValueFile(const fs::path& file, BYTE* out, std::size_t capacity, std::size_t& size)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return StatusFromErrno(errno);
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        return StatusFromErrno(e);
    }
    if (!S_ISREG(st.st_mode) || st.st_size < 0 || std::uint64_t(st.st_size) > 0xffffffffull) {
        ::close(fd);
        return ERROR_REGISTRY_CORRUPT;
    }
    size = std::size_t(st.st_size);
    LSTATUS status = ERROR_SUCCESS;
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
        size = got;
    }
    ::close(fd);
    return status;
}

LSTATUS RemoveFile(const fs::path& dir, const std::string& file_name)
{
    if (::unlink((dir / file_name).c_str()) != 0 && errno != ENOENT) return StatusFromErrno(errno);
    return ERROR_SUCCESS;
}

LSTATUS RemoveFolder(const fs::path& dir, const std::string& folder_name)
{
    fs::path doomed = dir / HiddenName("deleted");
    if (::rename((dir / folder_name).c_str(), doomed.c_str()) != 0) return StatusFromErrno(errno);
    SyncFolder(dir);
    std::error_code ec;
    fs::remove_all(doomed, ec); // what is left of a failure stays hidden
    return ERROR_SUCCESS;
}

LSTATUS EmptyFolder(const fs::path& dir)
{
    std::vector<std::pair<std::string, Kind>> entries;
    ForEachEntry(dir, [&](std::string_view name, Kind kind) { entries.emplace_back(name, kind); });
    LSTATUS status = ERROR_SUCCESS;
    for (const auto& [name, kind] : entries) {
        LSTATUS s = kind == Kind::Folder ? RemoveFolder(dir, name) : RemoveFile(dir, name);
        if (s != ERROR_SUCCESS) status = s;
    }
    SyncFolder(dir);
    return status;
}

bool HasSubkeys(const fs::path& dir)
{
    bool any = false;
    ForEachEntry(dir, [&](std::string_view, Kind kind) { any = any || kind == Kind::Folder; });
    return any;
}

void SyncFolder(const fs::path& dir)
{
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace win32::registry
