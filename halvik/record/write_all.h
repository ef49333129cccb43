#pragma once
// Writing a whole buffer to a file descriptor, over short writes and interruptions.
#include <cerrno>
#include <string_view>
#include <unistd.h>

namespace halvik {

// False with errno set when a write fails (a full disk: ENOSPC, or no progress at all).
inline bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

} // namespace halvik
