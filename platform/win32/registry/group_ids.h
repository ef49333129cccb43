#pragma once
// The process's group ids as the system reports and changes them, behind an interface so
// that tests can stand in for a program installed set-group-id.
#include <sys/types.h>

namespace win32::registry {

class GroupIds {
public:
    virtual ~GroupIds() = default;
    // Real, effective and saved group of the calling thread.
    virtual bool Get(gid_t& real, gid_t& effective, gid_t& saved) = 0;
    // Sets all three for every thread of the process.
    virtual bool SetForProcess(gid_t real, gid_t effective, gid_t saved) = 0;
    // Sets the effective group of the calling thread alone; the other threads keep theirs.
    virtual bool SetThreadEffective(gid_t effective) = 0;
};

// The ids in use: the system's unless a test has put others in place.
GroupIds& CurrentGroupIds();

// Puts ids in place of the system's (nullptr: the system's again); returns the previous ones.
GroupIds* ReplaceGroupIdsForTesting(GroupIds* ids);

} // namespace win32::registry
