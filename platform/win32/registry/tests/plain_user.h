#pragma once
// Makes the calling thread obey file permissions as an ordinary user does, also when the
// tests run as root: root's overrides of read, write and search permission leave the
// thread's effective capabilities while the object lives. Capabilities belong to each
// thread, so other threads and forked children of other threads keep theirs.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PlainUser {
public:
    PlainUser()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PlainUser()
    {
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
    }
    PlainUser(const PlainUser&) = delete;
    PlainUser& operator=(const PlainUser&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};
