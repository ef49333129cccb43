/*
 * Reads, merges and deletes the per-mode score tables under the machine-wide scores key.
 * ReadStoredTable gives a reset table overlaid with whatever stored bytes there are, with every
 * row normalised. MergeResult holds the store lock while it reads the table, places the result
 * with InsertResult, and writes the table back only when the result took a stored place.
 */
#include "stores/table_store.h"

#include "stores/registry_keys.h"

#include "win32api/store_lock.h"

#include <cstring>

namespace {

LSTATUS WriteTable(const char* key, const ScoreRecord* records)
{
    HKEY handle;
    LSTATUS status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                                     &handle, nullptr);
    if (status != ERROR_SUCCESS) return status;
    // The key's default value holds all 10 rows.
    status = RegSetValueExA(handle, "", 0, REG_NONE, reinterpret_cast<const BYTE*>(records),
                            sizeof(ScoreRecord) * kScoreRows);
    RegCloseKey(handle);
    return status;
}

} // namespace

std::string ScoresKeyOf(const char* gameMode) { return std::string(kScoresKey) + gameMode; }

StoredRead ReadStoredTable(const char* key, ScoreRecord* records)
{
    ScoreRecord stored[kScoreRows];
    std::size_t size = 0;
    const StoredRead read = ReadLeadingBytes(HKEY_LOCAL_MACHINE, key, "", stored, sizeof stored, &size);
    // The table is reset before copying: a shorter value leaves the remaining rows "empty" with
    // "0", and an absent or unreadable table comes out reset.
    ResetRecords(records);
    if (read != StoredRead::Read) return read;
    std::memcpy(records, stored, size);
    for (int row = 0; row < kScoreRows; ++row) NormaliseRecord(records[row]);
    return read;
}

int InsertResult(ScoreRecord* records, const ScoreRecord& result, int score)
{
    int row = 0;
    while (row < kStoredPlaces && ScoreTextValue(records[row]) >= score) ++row;
    if (row == kStoredPlaces) return kStoredPlaces;
    // Shifting from the bottom drops row 9.
    for (int k = kScoreRows - 1; k > row; --k) records[k] = records[k - 1];
    records[row] = result;
    return row;
}

StoreStatus MergeResult(const char* key, const ScoreRecord& result, int score, ScoreRecord* records, int* row)
{
    win32::StoreLock lock(HKEY_LOCAL_MACHINE);
    // Another copy may be saving: merging without the lock could lose its result.
    if (!lock.held()) return StatusOf(lock.status());
    ScoreRecord table[kScoreRows];
    // A table of this one result must not replace results that cannot be read.
    if (ReadStoredTable(key, table) == StoredRead::Unreadable) return StoreStatus::Unreadable;
    const int took = InsertResult(table, result, score);
    if (took < kStoredPlaces)
        if (LSTATUS status = WriteTable(key, table); status != ERROR_SUCCESS) return StatusOf(status);
    // When the result took no place, nothing is written and row is 9.
    std::memcpy(records, table, sizeof table);
    *row = took;
    return StoreStatus::Ok;
}

StoreStatus DeleteTables()
{
    const LSTATUS status = RegDeleteTreeA(HKEY_LOCAL_MACHINE, kScoresKey);
    // A scores key that is not there counts as deleted.
    return status == ERROR_FILE_NOT_FOUND ? StoreStatus::Ok : StatusOf(status); // nothing to delete
}
