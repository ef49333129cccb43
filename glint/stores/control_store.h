#pragma once
// Keeping the player's keys per user: the value "Controls" beside "Settings" and
// "Symbols" under the settings key, nine little-endian 32-bit integers of type REG_NONE.
// The settings record keeps its 28 bytes, so earlier versions of the game read their
// settings as before and pass this value by.
#include "stores/control_keys.h"
#include "stores/store_status.h"

inline constexpr char kControlsValue[] = "Controls";

// The stored keys; the defaults when none are stored, or what is stored cannot be read
// or played with (a key twice, a key of the menus, a value of another length).
ControlKeys LoadControlKeys();

// Stores the keys; what the store met when it could not.
StoreStatus SaveControlKeys(const ControlKeys& controls);
