// Reading a stored value by its leading bytes, telling absent from unreadable.
#include "stores/stored_value.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Far beyond any layout of the game; a value larger still counts as damaged.
constexpr DWORD kLargestValue = 64 * 1024;

StoredRead Outcome(LSTATUS status)
{
    if (status == ERROR_SUCCESS) return StoredRead::Read;
    return status == ERROR_FILE_NOT_FOUND ? StoredRead::Absent : StoredRead::Unreadable;
}

} // namespace

StoredRead ReadLeadingBytes(HKEY root, const char* key, const char* name, void* out, std::size_t layout,
                            std::size_t* got)
{
    if (got) *got = 0;
    HKEY handle;
    if (StoredRead opened = Outcome(RegOpenKeyExA(root, key, 0, KEY_READ, &handle)); opened != StoredRead::Read)
        return opened;
    std::vector<BYTE> bytes(layout);
    DWORD size = DWORD(bytes.size());
    LSTATUS status = RegQueryValueExA(handle, name, nullptr, nullptr, bytes.data(), &size);
    // Longer than the layout: read it whole (it may grow meanwhile), keep the leading bytes.
    for (int tries = 0; status == ERROR_MORE_DATA && size <= kLargestValue && tries < 3; ++tries) {
        bytes.resize(size);
        status = RegQueryValueExA(handle, name, nullptr, nullptr, bytes.data(), &size);
    }
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS) return Outcome(status);
    const std::size_t filled = std::min<std::size_t>(size, layout);
    std::memcpy(out, bytes.data(), filled);
    if (got) *got = filled;
    return StoredRead::Read;
}
