#include "win32/registry/root_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace win32::registry {

struct LockState {
    std::recursive_mutex threads;
    int depth = 0;
    int fd = -1;
    pid_t owner = 0;
};

namespace {

LockState& StateOf(const std::filesystem::path& root)
{
    static std::mutex table_mutex;
    static std::map<std::string, std::unique_ptr<LockState>> table;
    std::lock_guard guard(table_mutex);
    auto& slot = table[root.lexically_normal().string()];
    if (!slot) slot = std::make_unique<LockState>();
    return *slot;
}

int LockFile(const std::filesystem::path& root, bool create_root)
{
    if (create_root) {
        std::error_code ec;
        std::filesystem::create_directories(root, ec);
    }
    std::string path = (root / ".lock").string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return -1;
    int r;
    do r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

RootLock::RootLock(const std::filesystem::path& root, bool create_root) : group_(root), state_(&StateOf(root))
{
    state_->threads.lock();
    if (state_->depth > 0 && state_->owner != ::getpid()) { // inherited through fork: not ours
        state_->depth = 0;
        state_->fd = -1;
    }
    if (state_->depth == 0 || state_->fd < 0) {
        state_->fd = LockFile(root, create_root);
        state_->owner = ::getpid();
    }
    ++state_->depth;
}

RootLock::~RootLock()
{
    if (--state_->depth == 0 && state_->fd >= 0) {
        ::close(state_->fd); // releases the flock
        state_->fd = -1;
    }
    state_->threads.unlock();
}

bool RootLock::held() const { return state_->fd >= 0; }

} // namespace win32::registry
