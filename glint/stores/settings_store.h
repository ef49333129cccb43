#pragma once
// Persisting the settings record in the per-user registry.
#include "stores/game_settings.h"
#include "stores/store_status.h"

// Fills settings from the stored value, or stores the built-in values when there
// is none yet (quietly: nothing the player chose is lost when that fails). A stored
// field outside its range is replaced by its default. A value that exists but cannot
// be read is left alone: the defaults serve for this run.
void LoadSettings(GameSettingsRecord& settings);

// Writes settings as the stored value; what became of it.
StoreStatus SaveSettings(const GameSettingsRecord& settings);

// The record with every field outside its range replaced by its default.
GameSettingsRecord WithinRanges(const GameSettingsRecord& settings);
