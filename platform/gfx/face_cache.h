#pragma once
// The faces found for each wish, kept between runs. Finding one means reading
// fontconfig's configuration and the caches of every font folder (over a millisecond of
// every start, before the first text can be drawn), while the answers change only when
// fonts or their configuration do: the folders' and configuration's modification times
// are kept with them, and any change sets them all aside.
#include "gfx/font_match.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace gfx {

// The family asked of fontconfig, the weight, italic, and whether it is our own mapping.
using FaceKey = std::tuple<std::string, int, bool, bool>;
using FaceAnswers = std::map<FaceKey, std::optional<FaceFile>>;

// A digest of the modification times of every folder under `roots` (fonts added or removed
// change their folder's) and of the files or folders in `settings` (fontconfig's
// configuration). Missing ones count too, as missing.
std::string FontsFingerprint(const std::vector<std::filesystem::path>& roots,
                             const std::vector<std::filesystem::path>& settings);

// The answers kept in `file` for `fingerprint`: none when the file is missing, damaged or
// of another fingerprint. A face whose file changed or went away is left out (found anew).
FaceAnswers ReadFaceAnswers(const std::filesystem::path& file, const std::string& fingerprint);

// Replaces `file` with these answers, through a file of its own renamed over it (a reader
// sees the old answers or the new, never a part). False when it cannot be written.
bool WriteFaceAnswers(const std::filesystem::path& file, const std::string& fingerprint, const FaceAnswers& answers);

// Where the answers are kept: $XDG_CACHE_HOME (or ~/.cache)/win32-layer/faces; empty
// without a home.
std::filesystem::path FaceAnswersFile();

} // namespace gfx
