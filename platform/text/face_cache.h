#pragma once
// The faces found for each wish, kept between runs. Finding one means reading
// fontconfig's configuration and the caches of every font folder (over a millisecond of
// every start, before the first text can be drawn), while the answers change only when
// fonts or their configuration do: the modification times of every font folder and of
// the configuration are kept with them, and any change sets them all aside (a font added
// or removed changes its folder's time; a folder added, its parent's).
#include "text/font_match.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace text {

// The family asked of fontconfig, the weight, italic, and whether it is our own mapping.
using FaceKey = std::tuple<std::string, int, bool, bool>;
using FaceAnswers = std::map<FaceKey, std::optional<FaceFile>>;

// Every folder under `roots`, the roots included (following links, not too deep).
std::vector<std::filesystem::path> FontFolders(const std::vector<std::filesystem::path>& roots);

// The answers kept in `file`: none when it is missing or damaged, or when any path or
// environment variable watched with them has changed since. A face whose file changed or
// went away is left out (found anew).
FaceAnswers ReadFaceAnswers(const std::filesystem::path& file);

// Replaces `file` with these answers, the present times of the `watched` paths (missing
// ones count too, as missing) and values of the `variables`, through a file of its own
// renamed over it: a reader sees the old answers or the new, never a part. False when it
// cannot be written.
bool WriteFaceAnswers(const std::filesystem::path& file, const std::vector<std::filesystem::path>& watched,
                      const std::vector<std::string>& variables, const FaceAnswers& answers);

// Where the answers are kept: $XDG_CACHE_HOME (or ~/.cache)/win32-layer/faces; empty
// without a home.
std::filesystem::path FaceAnswersFile();

} // namespace text
