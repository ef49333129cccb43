#pragma once
// Whether blocks carry symbols: the player's choice, kept per user as a value of its
// own beside the settings record, which keeps its layout.

// The stored choice; off when none is stored or it cannot be read.
bool LoadSymbolsOnBlocks();

// Stores the choice; false when it could not be stored.
bool SaveSymbolsOnBlocks(bool on);
