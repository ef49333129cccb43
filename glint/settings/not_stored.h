#pragma once
// The message box that tells the player, in plain words, what could not be stored and
// why: "Your result could not be saved: the disk is full."
#include "stores/store_status.h"

#include <windows.h>

#include <string>

struct Session;

enum class StoredThing { Result, Settings, ClearedScores };

// The box's text.
std::string NotStoredText(StoredThing what, StoreStatus why);

// Shows it, owned by owner, and waits for "OK".
void TellNotStored(HWND owner, StoredThing what, StoreStatus why);

// For settings: shown once per run, however often they fail to be written.
void TellSettingsNotSaved(Session& s, HWND owner, StoreStatus why);
