// Temporary names that never repeat, and removing what killed writers left behind.
#include "win32/registry/leftovers.h"

#include "win32api/registry.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace win32::registry {

namespace {

constexpr std::string_view kTemporaryPrefix = ".tmp.";
constexpr std::string_view kDoomedPrefix = ".deleted.";

// Scrambles the bits of x, so that nearby clock readings and counter values give far-apart
// results.
std::uint64_t mix(std::uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    return x ^ (x >> 33);
}

std::uint64_t random_bits()
{
    std::uint64_t bits = 0;
    // The kernel's random bytes are taken only when all eight arrive. With GRND_NONBLOCK,
    // getrandom fails instead of waiting while its pool is not ready.
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == ssize_t(sizeof bits)) return bits;
    // No entropy yet (very early boot): the clock and a counter still never repeat here.
    static std::atomic<std::uint64_t> counter{0};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Seconds and nanoseconds are folded into one number before mixing. The counter term keeps two
    // calls in the same nanosecond apart.
    return mix(std::uint64_t(now.tv_sec) * 1000000007ull + std::uint64_t(now.tv_nsec)) ^ mix(counter++ + 1);
}

std::string hidden_name(std::string_view prefix)
{
    char tail[48];
    // The pid is written in decimal, then 16 hex digits; pid 4321 gives ".tmp.4321." followed by
    // the digits. The 48 bytes hold the longest long, the dot, the 16 digits and the terminator.
    std::snprintf(tail, sizeof tail, "%ld.%016llx", long(::getpid()), static_cast<unsigned long long>(random_bits()));
    return std::string(prefix) + tail;
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

} // namespace

std::string TemporaryName() { return hidden_name(kTemporaryPrefix); }
std::string DoomedName() { return hidden_name(kDoomedPrefix); }

bool IsLeftover(std::string_view name, EntryKind kind)
{
    if (kind == EntryKind::File) return starts_with(name, kTemporaryPrefix);
    if (kind == EntryKind::Folder) return starts_with(name, kDoomedPrefix);
    return false;
}

void RemoveLeftovers(const Folder& dir)
{
    std::vector<std::pair<std::string, EntryKind>> found;
    // Names are gathered first and removed afterwards, so the folder is not changed while it is
    // being listed.
    ForEachEntry(dir, [&](std::string_view name, EntryKind kind) {
        if (IsLeftover(name, kind)) found.emplace_back(name, kind);
    });
    for (const auto& [name, kind] : found) {
        if (kind == EntryKind::File)
            ::unlinkat(dir.fd(), name.c_str(), 0);
        else
            RemoveTree(dir, name);
    }
    // The folder is synced only when there was something to remove.
    if (!found.empty()) SyncFolder(dir);
}

void RemoveTree(const Folder& dir, const std::string& name)
{
    Folder inner;
    // A child that cannot be opened is not emptied, but its removal is still tried below. That
    // removal fails unless the child is already empty.
    if (OpenChild(dir, name, inner) == ERROR_SUCCESS) {
        std::vector<std::pair<std::string, EntryKind>> entries;
        ForEachEntry(inner, [&](std::string_view entry, EntryKind kind) { entries.emplace_back(entry, kind); });
        for (const auto& [entry, kind] : entries) {
            if (kind == EntryKind::Folder)
                RemoveTree(inner, entry);
            else
                ::unlinkat(inner.fd(), entry.c_str(), 0); // files and links alike: a link goes, not its target
        }
    }
    ::unlinkat(dir.fd(), name.c_str(), AT_REMOVEDIR);
}

} // namespace win32::registry
