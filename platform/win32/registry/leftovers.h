#pragma once
// The store's own hidden entries: a temporary file holds a value until it is renamed into
// place, a doomed folder holds a deleted key until its contents are gone. A writer killed
// in between leaves them behind. Every change happens under the root's lock, so whoever
// holds the lock and finds one knows that its writer is dead, and removes it.
#include "win32/registry/folder.h"

#include <string>
#include <string_view>

namespace win32::registry {

// A fresh hidden name, ".tmp.<pid>.<random>" or ".deleted.<pid>.<random>": random
// enough never to meet a leftover, even of a process that had the same id.
std::string TemporaryName();
std::string DoomedName();

// Whether an entry of a key folder is a leftover of ours: a temporary file or a doomed
// folder (never a link, never anything else a person put there).
bool IsLeftover(std::string_view name, EntryKind kind);

// Removes the leftovers in dir; what cannot be removed stays hidden. Call with the lock held.
void RemoveLeftovers(const Folder& dir);

// Removes the folder `name` inside dir with everything in it, links as links.
void RemoveTree(const Folder& dir, const std::string& name);

} // namespace win32::registry
