#pragma once
// The lock of one root folder: an exclusive flock on "<root>/.lock" between processes,
// a recursive mutex between the threads of this process. Re-entrant: nested holders in
// one thread share the outermost flock, which is taken on a fresh descriptor each time
// so that a forked child never shares it with its parent. A set-group-id program holds
// the games group while it holds the lock of the machine-wide store (games_store.h).
#include "win32/registry/games_store.h"

#include <filesystem>

namespace win32::registry {

struct LockState;

class RootLock {
public:
    // Creates the root folder when it is missing and create_root is set.
    RootLock(const std::filesystem::path& root, bool create_root);
    ~RootLock();
    RootLock(const RootLock&) = delete;
    RootLock& operator=(const RootLock&) = delete;

    // Whether other processes are kept out (false for a folder that cannot be written).
    bool held() const;

private:
    GroupScope group_; // first in, last out: the lock itself needs the group
    LockState* state_;
};

} // namespace win32::registry
