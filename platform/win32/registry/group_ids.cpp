#include "win32/registry/group_ids.h"

#include <atomic>
#include <sys/syscall.h>
#include <unistd.h>

namespace win32::registry {

namespace {

class SystemGroupIds final : public GroupIds {
public:
    bool Get(gid_t& real, gid_t& effective, gid_t& saved) override
    {
        return ::getresgid(&real, &effective, &saved) == 0;
    }
    // The C library's call, which applies the change to every thread.
    bool SetForProcess(gid_t real, gid_t effective, gid_t saved) override
    {
        return ::setresgid(real, effective, saved) == 0;
    }
    // The bare system call: credentials belong to each thread, and only the C library's
    // wrapper passes a change on to the other threads.
    bool SetThreadEffective(gid_t effective) override
    {
        return ::syscall(SYS_setresgid, gid_t(-1), effective, gid_t(-1)) == 0;
    }
};

SystemGroupIds system_ids;
std::atomic<GroupIds*> replaced{nullptr};

} // namespace

GroupIds& CurrentGroupIds()
{
    GroupIds* ids = replaced.load();
    return ids ? *ids : system_ids;
}

GroupIds* ReplaceGroupIdsForTesting(GroupIds* ids)
{
    GroupIds* previous = replaced.exchange(ids);
    return previous;
}

} // namespace win32::registry
