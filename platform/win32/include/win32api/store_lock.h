#pragma once
// Holding a registry root for a read-modify-write: while a StoreLock lives, no other
// process changes anything under that root, so a table can be read, merged and written
// back without losing what another copy of the program stored meanwhile.
// Re-entrant within the process; the registry calls themselves take it too.
// Not part of the Win32 API.
#include "win32api/base.h"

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

private:
    void* root_ = nullptr;
    bool held_ = false;
};

} // namespace win32
