#pragma once
// Where each predefined root keeps its keys.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace win32::registry {

enum class Root { CurrentUser, LocalMachine };

// Environment variables that move a root to another folder.
inline constexpr const char* kCurrentUserVariable = "WIN32_REGISTRY_HKCU";
inline constexpr const char* kLocalMachineVariable = "WIN32_REGISTRY_HKLM";
// The folder name under the XDG base folders, and under the machine-wide games folder
// for a program that does not name its own (win32api/games_store.h).
inline constexpr const char* kFolderName = "win32-registry";
inline constexpr const char* kMachineGamesFolder = "/var/games";

using GetEnv = std::function<std::optional<std::string>(const char*)>;

// The root's folder, decided afresh at every call (tests move roots between cases).
// Empty when no folder can be named (no home folder at all). For the keeper of a games
// store the machine-wide root is that store or none, and the variables are not read
// (games_store.h).
std::filesystem::path RootFolder(Root root);

// The same, with the environment and the machine-wide games folder given.
std::filesystem::path RootFolder(Root root, const GetEnv& env, const std::filesystem::path& games_folder);

} // namespace win32::registry
