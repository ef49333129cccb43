/*
 * The player's keys are stored as the raw bytes of the ControlKeys record in one registry value.
 * Loading returns the defaults when the value cannot be read, has a different length, or fails
 * Playable. Saving creates the key if needed and reports the registry's status.
 */
#include "stores/control_store.h"

#include "stores/registry_keys.h"
#include "stores/stored_value.h"

#include <windows.h>

#include <bit>
#include <cstring>

// The record's memory is written as it is, so only a little-endian build matches the stored
// format.
static_assert(std::endian::native == std::endian::little, "the stored value is the record's bytes");

ControlKeys LoadControlKeys()
{
    ControlKeys stored = kDefaultControlKeys;
    std::size_t got = 0;
    // One byte more than the record tells a longer value from one of the right length.
    unsigned char bytes[sizeof stored + 1];
    if (ReadLeadingBytes(HKEY_CURRENT_USER, kSettingsKey, kControlsValue, bytes, sizeof bytes, &got) !=
            StoredRead::Read ||
        got != sizeof stored)
        return kDefaultControlKeys;
    std::memcpy(&stored, bytes, sizeof stored);
    // A value of the right size is still refused if, for example, two actions share a key.
    return Playable(stored) ? stored : kDefaultControlKeys;
}

StoreStatus SaveControlKeys(const ControlKeys& controls)
{
    HKEY key;
    // The settings key is created if it is missing, so a first save succeeds.
    LSTATUS status = RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                     nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return StatusOf(status);
    status =
        RegSetValueExA(key, kControlsValue, 0, REG_NONE, reinterpret_cast<const BYTE*>(&controls), sizeof controls);
    // The key is closed whether or not the write succeeded, and the write's status is returned.
    RegCloseKey(key);
    return StatusOf(status);
}
