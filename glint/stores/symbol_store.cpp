// The choice is a 32-bit flag, 0 off and anything else on, under the settings key and
// of the settings' type.
#include "stores/symbol_store.h"

#include "stores/registry_keys.h"

#include <windows.h>

#include <cstdint>

namespace {

constexpr char kSymbolsValue[] = "Symbols";

} // namespace

bool LoadSymbolsOnBlocks()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    std::uint32_t flag = 0;
    DWORD size = sizeof flag;
    const LSTATUS status =
        RegQueryValueExA(key, kSymbolsValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&flag), &size);
    RegCloseKey(key);
    // Anything else stored under the name (a longer or shorter value) reads as off.
    return status == ERROR_SUCCESS && size == sizeof flag && flag != 0;
}

StoreStatus SaveSymbolsOnBlocks(bool on)
{
    HKEY key;
    LSTATUS status = RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                     nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return StatusOf(status);
    const std::uint32_t flag = on ? 1 : 0;
    status = RegSetValueExA(key, kSymbolsValue, 0, REG_NONE, reinterpret_cast<const BYTE*>(&flag), sizeof flag);
    RegCloseKey(key);
    return StatusOf(status);
}
