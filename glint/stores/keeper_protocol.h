#pragma once
// The one request the game makes of the score keeper through a pipe, and the keeper's
// answer. A request is one line of text:
//   "read MODE\n"             the table of a game mode
//   "save MODE SCORE NAME\n"  a result to merge into that table; NAME is the rest of the
//                             line, and may be empty
//   "clear\n"                 delete the tables of every game mode
// The answer is one line, a status word and the row the result took ("ok 3\n"; 9 when
// there is no result), followed, when a table was read or merged, by its 320 bytes as
// stored. Each side checks everything it reads from the other.
#include "stores/score_records.h"
#include "stores/store_status.h"

#include <string>
#include <string_view>

// No request is longer: the keeper reads one byte more and refuses what it got.
inline constexpr std::size_t kLongestRequest = 64;
// The status line, and a table.
inline constexpr std::size_t kLongestAnswer = 32 + sizeof(ScoreRecord) * kScoreRows;
// The longest name a result may carry, in bytes.
inline constexpr std::size_t kLongestName = 22;

enum class RequestKind { Read, Save, Clear };

struct KeeperRequest {
    RequestKind kind = RequestKind::Read;
    std::string mode; // Read, Save: "classic" or the dotted form, exactly as FormatGameModeOf makes it
    int score = 0;    // Save: 0 to 2147483647
    std::string name; // Save: at most 22 bytes of UTF-8 without control characters
};

// The request as it travels.
std::string FormatRequest(const KeeperRequest& request);

// A request as it came through the pipe: everything until the writer closed it, at most
// kLongestRequest + 1 bytes. Ok with the request filled in, or why it is refused.
StoreStatus ParseRequest(std::string_view bytes, KeeperRequest& request);

struct KeeperAnswer {
    StoreStatus status = StoreStatus::NoAnswer;
    int row = kStoredPlaces;
    bool hasTable = false;
    ScoreRecord table[kScoreRows] = {};
};

// The answer as it travels.
std::string FormatAnswer(const KeeperAnswer& answer);

// An answer as it came through the pipe; anything malformed gives NoAnswer. The rows of
// a table come out well formed.
KeeperAnswer ParseAnswer(std::string_view bytes);

// "ok", "disk-full", ...: a status as it travels.
const char* StatusWord(StoreStatus status);
