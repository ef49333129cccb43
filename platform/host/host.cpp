/*
 * Holds the process's single Host in a function-local static; install replaces and destroys the
 * previous one, and current aborts when none is installed.
 */
#include "host/host.h"

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {
std::unique_ptr<Host>& slot()
{
    static std::unique_ptr<Host> h;
    return h;
}
} // namespace

Host& current()
{
    if (!slot()) {
        std::fputs("internal error: no host installed\n", stderr);
        std::abort();
    }
    return *slot();
}

void install(std::unique_ptr<Host> h) { slot() = std::move(h); }
bool installed() { return slot() != nullptr; }

} // namespace host
