/*
 * Serializes work under a root folder. Each normalized root path has one LockState: its recursive
 * mutex admits one thread at a time, and an flock on the opened root admits one process. Nested
 * RootLocks on a thread share the open folder and lock; the outermost opens and closes it.
 */
#include "win32/registry/root_lock.h"

#include "win32api/registry.h"

#include <cerrno>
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
    Folder root;
    LSTATUS status = ERROR_FILE_NOT_FOUND;
    bool locked = false;
    pid_t owner = 0;
};

namespace {

LockState& state_of(const std::filesystem::path& root)
{
    static std::mutex table_mutex;
    static std::map<std::string, std::unique_ptr<LockState>> table;
    std::lock_guard guard(table_mutex);
    // Paths are normalized lexically, so "a/./b" and "a/b" share a state. Entries are never
    // removed, so the returned reference stays valid.
    auto& slot = table[root.lexically_normal().string()];
    if (!slot) slot = std::make_unique<LockState>();
    return *slot;
}

void open_and_lock(LockState& state, const std::filesystem::path& root, bool create_root)
{
    state.root = Folder();
    state.locked = false;
    state.status = OpenRootFolder(root, create_root, state.root);
    if (state.status != ERROR_SUCCESS) return;
    int r;
    // flock is retried when a signal interrupts the wait.
    do r = ::flock(state.root.fd(), LOCK_EX);
    while (r != 0 && errno == EINTR);
    state.locked = r == 0;
    if (!state.locked) state.status = StatusFromErrno(errno);
}

} // namespace

RootLock::RootLock(const std::filesystem::path& root, bool create_root) : group_(root), state_(&state_of(root))
{
    state_->threads.lock();
    if (state_->depth > 0 && state_->owner != ::getpid()) { // inherited through fork: not ours
        state_->depth = 0;
        state_->root = Folder();
        state_->locked = false;
    }
    // A root that failed to open at an outer level is tried again by an inner one.
    if (state_->depth == 0 || !state_->root.is_open()) {
        open_and_lock(*state_, root, create_root);
        state_->owner = ::getpid();
    }
    ++state_->depth;
}

RootLock::~RootLock()
{
    if (--state_->depth == 0) {
        state_->root = Folder(); // closing releases the flock
        state_->locked = false;
    }
    state_->threads.unlock();
}

const Folder& RootLock::root() const { return state_->root; }

LSTATUS RootLock::status() const { return state_->status; }

bool RootLock::held() const { return state_->locked; }

} // namespace win32::registry
