#pragma once
// Persisting GameSettings in the per-user registry.
#include "settings/game_mode.h"

// Fills GameSettings from the stored value, or stores the built-in values when there
// is none yet. A stored field outside its range is replaced by its default. A value
// that exists but cannot be read is left alone: the defaults serve for this run.
void LoadSettings();

// Writes GameSettings as the stored value. Failures are silent.
void SaveSettings();

// The record with every field outside its range replaced by its default.
GameSettingsRecord WithinRanges(const GameSettingsRecord& settings);
