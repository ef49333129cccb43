#include "stores/settings_store.h"

#include "stores/registry_keys.h"
#include "stores/stored_value.h"

#include <windows.h>

#include <bit>

static_assert(std::endian::native == std::endian::little,
              "the stored value is the record's bytes, seven little-endian integers");

namespace {

struct FieldRange {
    std::int32_t GameSettingsRecord::*field;
    std::int32_t low;
    std::int32_t high;
};

// The ranges of the settings dialog's scroll bars and check boxes.
constexpr FieldRange kRanges[] = {
    {&GameSettingsRecord::width, 3, 20},       {&GameSettingsRecord::height, 5, 30},
    {&GameSettingsRecord::colorCount, 3, 12},  {&GameSettingsRecord::criticalMass, 3, 6},
    {&GameSettingsRecord::columnLength, 1, 4}, {&GameSettingsRecord::sound, 0, 1},
    {&GameSettingsRecord::showNext, 0, 1},
};

LSTATUS WriteSettings(const GameSettingsRecord& settings)
{
    HKEY key;
    LSTATUS status = RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                     nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return status;
    status =
        RegSetValueExA(key, kSettingsValue, 0, REG_NONE, reinterpret_cast<const BYTE*>(&settings), sizeof settings);
    RegCloseKey(key);
    return status;
}

} // namespace

GameSettingsRecord WithinRanges(const GameSettingsRecord& settings)
{
    GameSettingsRecord checked = settings;
    for (const FieldRange& range : kRanges) {
        const std::int32_t value = checked.*range.field;
        if (value < range.low || value > range.high) checked.*range.field = kDefaultGameSettings.*range.field;
    }
    return checked;
}

void LoadSettings(GameSettingsRecord& settings)
{
    // A shorter value replaces only the fields it covers; a longer one is read by its first 28 bytes.
    GameSettingsRecord stored = settings;
    switch (ReadLeadingBytes(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue, &stored, sizeof stored)) {
    case StoredRead::Read:
        // Something else may have written it: a width of 0 could not even be laid out.
        settings = WithinRanges(stored);
        break;
    case StoredRead::Absent:
        WriteSettings(settings); // the first start: the values in force now
        break;
    case StoredRead::Unreadable: break; // the defaults for this run; what is stored stays for a later start
    }
}

StoreStatus SaveSettings(const GameSettingsRecord& settings) { return StatusOf(WriteSettings(settings)); }
