/*
 * Builds an accelerator table from the compiled-in resource table of that name, ignoring the
 * instance; a missing or empty table gives nullptr.
 */
#include "win32/resources/lookup.h"
#include "win32api/user.h"

#include <vector>

HACCEL WINAPI LoadAcceleratorsA(HINSTANCE, LPCSTR lpTableName)
{
    const auto* table = win32::rc::FindAccelerators(lpTableName);
    if (!table || table->entries.empty()) return nullptr;
    std::vector<ACCEL> entries;
    for (const auto& e : table->entries) entries.push_back({e.flags, e.key, e.cmd});
    return CreateAcceleratorTableA(entries.data(), int(entries.size()));
}
