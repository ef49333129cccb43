#pragma once
// Files the layer keeps between runs in the user's cache folder, read and written with
// plain system calls: they are read at every start, before the first text, where the
// standard streams would bring in much more of the C++ library.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// $XDG_CACHE_HOME (or ~/.cache)/win32-layer/NAME; empty without a home.
std::filesystem::path KeptFilePath(std::string_view name);

// The whole of a regular file of at most `largest` bytes; nothing otherwise.
std::optional<std::string> ReadKeptFile(const std::filesystem::path& file, std::size_t largest);

// Replaces `file` with `bytes` through a file of its own renamed over it: a reader sees
// the old content or the new, never a part. Makes the folder if need be. False when it
// cannot be written.
bool ReplaceKeptFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace text
