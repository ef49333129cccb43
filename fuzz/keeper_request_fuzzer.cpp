// The score keeper's requests and answers, as they come through its pipes. The input is
// read both as a request and as an answer. Properties: a request is refused as oversized
// exactly when it is longer than the longest, as truncated exactly when it has no end of
// line; an accepted one is the only spelling of what it asks (written again, it gives the
// same bytes), its mode one some game can have, its score within 0 to 2147483647 and its
// name at most 22 bytes of well-formed UTF-8 without control characters. An accepted
// answer reads back the same when written again, with well-formed rows.
#include "check.h"
#include "text/utf8.h"

#include "stores/game_settings.h"
#include "stores/keeper_protocol.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool PlayableMode(const std::string& mode)
{
    if (mode == "classic") return true;
    int n[5];
    char end = 0;
    if (std::sscanf(mode.c_str(), "%d.%d.%d.%d.%d%c", &n[0], &n[1], &n[2], &n[3], &n[4], &end) != 5) return false;
    const int low[] = {3, 5, 3, 3, 1}, high[] = {20, 30, 12, 6, 4};
    for (int i = 0; i < 5; ++i)
        if (n[i] < low[i] || n[i] > high[i]) return false;
    char spelt[kGameModeBufferSize];
    FormatGameModeOf(spelt, sizeof spelt, n[0], n[1], n[2], n[3], n[4]);
    return mode == spelt;
}

bool StorableName(const std::string& name)
{
    if (name.size() > kLongestName) return false;
    const std::u32string characters = text::decode_utf8(name);
    if (text::encode_utf8(characters) != name) return false;
    for (char32_t c : characters)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    return true;
}

bool WellFormed(const ScoreRecord& r)
{
    return std::memchr(r.name, 0, sizeof r.name) && std::memchr(r.scoreText, 0, sizeof r.scoreText);
}

void CheckRequest(const std::string& bytes)
{
    KeeperRequest request;
    const StoreStatus status = ParseRequest(bytes, request);
    FUZZ_CHECK((status == StoreStatus::Oversized) == (bytes.size() > kLongestRequest));
    if (bytes.size() <= kLongestRequest)
        FUZZ_CHECK((status == StoreStatus::Truncated) == (bytes.find('\n') == std::string::npos));
    if (status != StoreStatus::Ok) return;
    FUZZ_CHECK(FormatRequest(request) == bytes);
    if (request.kind == RequestKind::Clear) return;
    FUZZ_CHECK(PlayableMode(request.mode));
    if (request.kind == RequestKind::Read) return;
    FUZZ_CHECK(request.score >= 0);
    FUZZ_CHECK(StorableName(request.name));
}

void CheckAnswer(const std::string& bytes)
{
    const KeeperAnswer answer = ParseAnswer(bytes);
    if (answer.status == StoreStatus::NoAnswer) return;
    FUZZ_CHECK(answer.row >= 0 && answer.row <= kStoredPlaces);
    FUZZ_CHECK(!answer.hasTable || answer.status == StoreStatus::Ok);
    for (const ScoreRecord& r : answer.table) FUZZ_CHECK(WellFormed(r));
    const KeeperAnswer again = ParseAnswer(FormatAnswer(answer));
    FUZZ_CHECK(again.status == answer.status && again.row == answer.row && again.hasTable == answer.hasTable);
    FUZZ_CHECK(std::memcmp(again.table, answer.table, sizeof answer.table) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckRequest(bytes);
    CheckAnswer(bytes);
    return 0;
}
