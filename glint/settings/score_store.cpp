#include "settings/score_store.h"

#include "settings/registry_keys.h"
#include "settings/session.h"

#include <windows.h>

#include "win32api/store_lock.h"

#include <cstring>

namespace {

constexpr int kStoredPlaces = 9;

void WriteTable(const char* key, const ScoreRecord* records)
{
    HKEY handle;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExA(handle, "", 0, REG_NONE, reinterpret_cast<const BYTE*>(records), sizeof(ScoreRecord) * kScoreRows);
    RegCloseKey(handle);
}

std::string KeyOfGameInPlay(const GameState& g)
{
    char mode[kGameModeBufferSize];
    FormatGameMode(g, mode);
    return ScoresKeyOf(mode);
}

} // namespace

std::string ScoresKeyOf(const char* gameMode) { return std::string(kScoresKey) + gameMode; }

StoredRead ReadStoredTable(const char* key, ScoreRecord* records)
{
    ScoreRecord stored[kScoreRows];
    std::size_t size = 0;
    const StoredRead read = ReadLeadingBytes(HKEY_LOCAL_MACHINE, key, "", stored, sizeof stored, &size);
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
    for (int k = kScoreRows - 1; k > row; --k) records[k] = records[k - 1];
    records[row] = result;
    return row;
}

void LoadScores(Session& s)
{
    ScoreRecord table[kScoreRows];
    ReadStoredTable(KeyOfGameInPlay(*s.game).c_str(), table);
    std::memcpy(s.scoreTable, table, sizeof table);
    SetNameText(s.scoreTable[9], kLiveRowName);
    SetScoreText(s.scoreTable[9], 0);
}

void SaveScores(Session& s)
{
    const std::string key = KeyOfGameInPlay(*s.game);
    const ScoreRecord result = s.scoreTable[s.game->rankRow];

    win32::StoreLock lock(HKEY_LOCAL_MACHINE);
    if (!lock.held()) return; // another copy may be saving: merging without the lock could lose its result
    ScoreRecord table[kScoreRows];
    if (ReadStoredTable(key.c_str(), table) == StoredRead::Unreadable)
        return; // a table of this one result must not replace results that cannot be read
    const int row = InsertResult(table, result, s.game->score);
    if (row < kStoredPlaces) WriteTable(key.c_str(), table);

    std::memcpy(s.scoreTable, table, sizeof table);
    s.game->rankRow = row;
}

void ClearScores() { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kScoresKey); }
