#pragma once
// Holding a registry root for a read-modify-write: while a StoreLock lives, no other
// process changes anything under that root, so a table can be read, merged and written
// back without losing what another copy of the program stored meanwhile.
// Re-entrant within the process; the registry calls themselves take it too.
// Not part of the Win32 API.
#include "win32api/base.h"
#include "win32api/registry.h"

namespace win32 {

class StoreLock {
public:
    // Locks the root that key belongs to: a predefined root or any key opened under it.
    explicit StoreLock(HKEY key);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // False when the root could not be locked (no such key, a folder that cannot be
    // opened). Nothing under the root can be changed then: a read-modify-write must
    // not go on without the lock either.
    bool held() const { return held_; }
    // Why it is not held: ERROR_FILE_NOT_FOUND when the root has no folder at all, else
    // what opening or locking the folder met. ERROR_SUCCESS while held.
    LSTATUS status() const { return status_; }

private:
    void* root_ = nullptr;
    bool held_ = false;
    LSTATUS status_ = ERROR_FILE_NOT_FOUND;
};

} // namespace win32
