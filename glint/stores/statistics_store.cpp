/*
 * Loads and saves the statistics as one per-user registry value of ModeStatistics records laid end
 * to end. A load reads at most kMostModes records and keeps them only when the bytes form whole
 * records. A save writes at most as many, so what is saved can be loaded.
 */
#include "stores/statistics_store.h"

#include "stores/registry_keys.h"
#include "stores/stored_value.h"

#include <windows.h>

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the stored records are the structures' bytes");

namespace {

// The largest value the store reads whole: 819 modes.
constexpr std::size_t kMostModes = 64 * 1024 / sizeof(ModeStatistics);

} // namespace

StoreStatus LoadStatistics(Statistics& out)
{
    out.clear();
    // The buffer has room for the largest value read, and got says how many bytes it filled.
    std::vector<ModeStatistics> records(kMostModes);
    std::size_t got = 0;
    switch (ReadLeadingBytes(HKEY_CURRENT_USER, kSettingsKey, kStatisticsValue, records.data(),
                             records.size() * sizeof(ModeStatistics), &got)) {
    case StoredRead::Absent: return StoreStatus::Ok;
    case StoredRead::Unreadable: return StoreStatus::Unreadable;
    case StoredRead::Read: break;
    }
    // For example, 165 bytes is two records and 5 more, so nothing is kept.
    if (got % sizeof(ModeStatistics) != 0) return StoreStatus::Ok; // not ours: afresh
    records.resize(got / sizeof(ModeStatistics));
    // Every mode name gets a terminator, so name comparisons stay within the field.
    for (ModeStatistics& r : records) r.mode[sizeof r.mode - 1] = '\0';
    out = std::move(records);
    return StoreStatus::Ok;
}

StoreStatus SaveStatistics(const Statistics& stats)
{
    HKEY key;
    LSTATUS status = RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                     nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return StatusOf(status);
    const std::size_t count = std::min(stats.size(), kMostModes);
    status = RegSetValueExA(key, kStatisticsValue, 0, REG_NONE, reinterpret_cast<const BYTE*>(stats.data()),
                            DWORD(count * sizeof(ModeStatistics)));
    RegCloseKey(key);
    return StatusOf(status);
}
