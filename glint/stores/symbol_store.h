#pragma once
// Whether blocks carry symbols: the player's choice, kept per user as a value of its
// own beside the settings record, which keeps its layout.
#include "stores/store_status.h"

// The stored choice; off when none is stored or it cannot be read.
bool LoadSymbolsOnBlocks();

// Stores the choice; what the store met when it could not.
StoreStatus SaveSymbolsOnBlocks(bool on);
