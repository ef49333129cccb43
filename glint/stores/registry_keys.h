#pragma once
// Where the game keeps its data in the registry. The key names version 1.0 although
// the window title says 1.2.

// Under HKEY_CURRENT_USER: the value "Settings", 28 bytes of type REG_NONE.
inline constexpr char kSettingsKey[] = "Software\\Prism Stacks 1.0\\";
inline constexpr char kSettingsValue[] = "Settings";
// Under HKEY_LOCAL_MACHINE: one subkey per game mode, its default value 320 bytes of type REG_NONE.
inline constexpr char kScoresKey[] = "Software\\Prism Stacks 1.0\\Scores\\";
