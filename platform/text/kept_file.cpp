/*
 * Finds the cache location and reads or replaces small whole files with raw system calls.
 * KeptFilePath yields an empty path rather than a relative one when no usable home is set.
 * ReadKeptFile gives the content only when one read returns every byte. ReplaceKeptFile writes a
 * uniquely named sibling and renames it over the target.
 */
#include "text/kept_file.h"

#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace text {

namespace fs = std::filesystem;

fs::path KeptFilePath(std::string_view name)
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    fs::path base;
    // Only absolute values count, so a relative XDG_CACHE_HOME falls back to HOME, and a relative
    // HOME leaves no path.
    if (cache && *cache == '/')
        base = cache;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = fs::path(home) / ".cache";
    return base.empty() ? base : base / "win32-layer" / name;
}

std::optional<std::string> ReadKeptFile(const fs::path& file, std::size_t largest)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    // Size is checked before the buffer is made, so an oversize file allocates nothing;
    // directories and devices are refused.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::size_t(st.st_size) <= largest) {
        bytes.emplace(std::size_t(st.st_size), '\0');
        // A short read discards everything instead of returning a prefix.
        if (::read(fd, bytes->data(), bytes->size()) != ssize_t(bytes->size())) bytes.reset();
    }
    ::close(fd);
    return bytes;
}

bool ReplaceKeptFile(const fs::path& file, std::string_view bytes)
{
    std::error_code ec;
    // Errors are ignored here: an unmade folder makes the open below fail and return false.
    fs::create_directories(file.parent_path(), ec);
    const fs::path temporary = file.string() + ".tmp." + std::to_string(std::random_device{}());
    // O_EXCL with a random suffix keeps concurrent writers off one temporary; O_NOFOLLOW refuses
    // to write through a symbolic link of that name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace text
