#pragma once
// The lock of one root folder: an exclusive flock on the root folder itself between
// processes, a recursive mutex between the threads of this process. The folder is
// opened for reading only, so everyone who may write the store can take the lock,
// whoever made the folder. Re-entrant: nested holders in one thread share the outermost
// flock, which is taken on a fresh descriptor each time so that a forked child never
// shares it with its parent. A set-group-id keeper holds the games group while it
// holds the lock of the machine-wide store (games_store.h).
#include "win32api/base.h"
#include "win32/registry/folder.h"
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

    // The root folder, open for as long as the lock lives; not open when it does not
    // exist or cannot be opened, and then status() says why.
    const Folder& root() const;
    LSTATUS status() const;

    // Whether other processes are kept out. Nothing is changed under a root without it.
    bool held() const;

private:
    GroupScope group_; // first in, last out: the lock itself needs the group
    LockState* state_;
};

} // namespace win32::registry
