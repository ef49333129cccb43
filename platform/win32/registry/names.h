#pragma once
// How key and value names become file names, and which key paths are refused.
#include "win32api/base.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32::registry {

// The names of a key path ("Software\Prism Stacks 1.0\" gives two). Empty for an empty path.
// nullopt when the path is refused: a leading '\' or '/', an empty name, a "." or ".."
// between separators ('/' counts here too, so that nothing can read like a way up).
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view path);

// The file name of a key's folder, or of a value before its type suffix ("" gives "@").
std::string EncodeKeyName(std::string_view name);
std::string EncodeValueName(std::string_view name);

// ".REG_NONE", ".REG_DWORD", ... ".REG_42" for types without a name.
std::string TypeSuffix(DWORD type);
// Splits "Settings.REG_NONE" into its encoded name and type; nullopt for anything else.
struct ValueFileName {
    std::string stem;
    DWORD type = 0;
};
std::optional<ValueFileName> ParseValueFileName(std::string_view file_name);

// Names match without regard to ASCII case, as on the platform.
bool SameName(std::string_view a, std::string_view b);

// The longest file name the folders can hold.
constexpr std::size_t kMaxFileName = 255;

} // namespace win32::registry
