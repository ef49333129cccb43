#pragma once
// The faces found for each wish, kept between runs. Finding one means reading fontconfig's
// configuration and the caches of every font folder before the first text can be drawn:
// on a desktop with Debian's Noto fonts (2,460 faces) a start with the answers kept
// reaches its first frame about 5 ms sooner for glint and 7 ms for halvik (medians of
// `./run bench programs`; 8 and 9 ms less CPU), with few fonts under 1 ms. The answers hold
// while nothing they came from changes, and nothing of that is written by hand: the
// modification times of every font folder, of fontconfig's configuration and of its
// library are kept with them, with the environment variables that move those, and the
// file is headed by a digest of the code that finds and keeps them (made by the build);
// any change sets them all aside (a font added or removed changes its folder's time; a
// folder added, its parent's).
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
std::vector<std::filesystem::path> font_folders(const std::vector<std::filesystem::path>& roots);

// The answers kept in `file`: none when it is missing or damaged, kept by other code, or
// when any path or environment variable watched with them has changed since. A face
// whose file changed or went away is left out (found anew).
FaceAnswers read_face_answers(const std::filesystem::path& file);

// Replaces `file` with these answers, the present times of the `watched` paths (missing
// ones count too, as missing) and values of the `variables`, through a file of its own
// renamed over it: a reader sees the old answers or the new, never a part. Makes the
// folder, the user's alone, when it is missing. False when it cannot be written.
bool write_face_answers(const std::filesystem::path& file, const std::vector<std::filesystem::path>& watched,
                        const std::vector<std::string>& variables, const FaceAnswers& answers);

// $VARIABLE when it is an absolute path, else `fallback` under the home folder (the
// freedesktop rule for the user's folders); empty without a home.
std::filesystem::path user_folder(const char* variable, const char* fallback);

// Where the answers are kept: $XDG_CACHE_HOME (or ~/.cache)/win32-layer/faces; empty
// without a home.
std::filesystem::path face_answers_file();

} // namespace text
