// The kernel services the programs use, following the host: its monotonic clock
// (virtual under the headless host), its calendar time and its sleeping.
#include "win32/user/hooks.h"
#include "win32/user/state.h"

using namespace win32::user;

void Sleep(DWORD ms)
{
    // What was drawn so far is shown before the thread stops (animations pause with Sleep).
    PresentAll();
    if (ms == INFINITE) ms = 0x7FFFFFFF;
    Host().sleep_ms(ms);
}

DWORD GetTickCount(void) { return DWORD(Host().now_ms()); }

void GetSystemTimeAsFileTime(LPFILETIME out)
{
    if (!out) return;
    constexpr std::uint64_t seconds_1601_to_1970 = 11'644'473'600ULL;
    std::uint64_t ticks = (std::uint64_t(Host().unix_time()) + seconds_1601_to_1970) * 10'000'000ULL;
    out->dwLowDateTime = DWORD(ticks & 0xFFFFFFFFu);
    out->dwHighDateTime = DWORD(ticks >> 32);
}

HMODULE GetModuleHandleA(LPCSTR) { return reinterpret_cast<HMODULE>(std::uintptr_t(0x400000)); }

DWORD GetLastError(void) { return S().last_error; }
void SetLastError(DWORD code) { S().last_error = code; }

BOOL MessageBeep(UINT) { return TRUE; }
