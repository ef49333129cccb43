/*
 * This is the keeper's line protocol. A request is one line: "read MODE", "save MODE SCORE NAME"
 * or "clear", ended by a newline. An answer is a status word and a row on one line, followed by
 * the raw bytes of a score table only when the status is ok. Each parser checks every field, and
 * on a parse failure the caller's request is left as it was while a failed answer comes back
 * default-built.
 */
#include "stores/keeper_protocol.h"

#include "stores/game_settings.h"
#include "stores/settings_store.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

struct Word {
    StoreStatus status;
    const char* word;
};

// This table is read both ways. "no-answer" has a word for output, but ParseStatusWord refuses to
// read it.
constexpr Word kWords[] = {
    {StoreStatus::Ok, "ok"},
    {StoreStatus::NoStore, "no-store"},
    {StoreStatus::DiskFull, "disk-full"},
    {StoreStatus::ReadOnly, "read-only"},
    {StoreStatus::Unreadable, "unreadable"},
    {StoreStatus::Failed, "failed"},
    {StoreStatus::BadRequest, "bad-request"},
    {StoreStatus::BadMode, "bad-mode"},
    {StoreStatus::BadName, "bad-name"},
    {StoreStatus::BadScore, "bad-score"},
    {StoreStatus::Truncated, "truncated"},
    {StoreStatus::Oversized, "oversized"},
    {StoreStatus::NoAnswer, "no-answer"},
};

// Splits text at the first blank: the word before it, and the rest after it (nothing
// when there is no blank).
std::string_view NextWord(std::string_view& text, bool& blank)
{
    // For example, "save classic 10 Ann" gives "save" and leaves "classic 10 Ann". Text without a
    // blank is returned whole, and the rest becomes empty.
    const std::size_t at = text.find(' ');
    blank = at != std::string_view::npos;
    const std::string_view word = text.substr(0, at);
    text = blank ? text.substr(at + 1) : std::string_view();
    return word;
}

// A plain decimal number within 0..highest: digits only, no leading zero, no sign.
bool ParseNumber(std::string_view text, int highest, int& value)
{
    // "0" passes, while "007", "+5" and "" fail. Too many digits make from_chars report an error
    // instead of overflowing.
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    long long v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || v > highest) return false;
    value = int(v);
    return true;
}

// A mode some game can have, spelt as the game spells it.
bool ValidMode(std::string_view mode)
{
    // A dotted mode needs exactly five numbers, each 0 to 99. WithinRanges must leave them
    // unchanged, and the game must spell them back the same way. So "6.18.6.3.3" is refused,
    // because the game spells it "classic".
    if (mode == "classic") return true;
    int numbers[5];
    std::string_view rest = mode;
    for (int i = 0; i < 5; ++i) {
        const std::size_t dot = rest.find('.');
        if ((i < 4) != (dot != std::string_view::npos)) return false;
        if (!ParseNumber(rest.substr(0, dot), 99, numbers[i])) return false;
        rest = i < 4 ? rest.substr(dot + 1) : std::string_view();
    }
    GameSettingsRecord record = kDefaultGameSettings;
    record.width = numbers[0];
    record.height = numbers[1];
    record.colorCount = numbers[2];
    record.criticalMass = numbers[3];
    record.columnLength = numbers[4];
    const GameSettingsRecord checked = WithinRanges(record);
    if (std::memcmp(&record, &checked, sizeof record) != 0) return false;
    char spelt[kGameModeBufferSize];
    FormatGameModeOf(spelt, sizeof spelt, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]);
    return mode == spelt; // "6.18.6.3.3" is "classic"
}

// Well-formed UTF-8 without control characters (C0, DEL, C1).
bool ValidName(std::string_view name)
{
    // The limit counts bytes, not characters.
    if (name.size() > kLongestName) return false;
    for (std::size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        int length = 0;
        char32_t c = 0;
        // Lead bytes 0xC0 and 0xC1 can only start overlong forms, and bytes from 0xF5 up start
        // values beyond Unicode. Both are refused, along with stray continuation bytes.
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off at the end of the name is refused.
        if (i + std::size_t(length) > name.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // An overlong form is refused: E0 80 80 decodes to 0, which is below 0x800. So are
        // surrogates and anything above 0x10FFFF.
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < shortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        // Control characters are refused even when well formed; C2 85 decodes to 0x85, a C1
        // control.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
        i += std::size_t(length);
    }
    return true;
}

bool ParseStatusWord(std::string_view word, StoreStatus& status)
{
    for (const Word& w : kWords) {
        if (word == w.word && w.status != StoreStatus::NoAnswer) {
            status = w.status;
            return true;
        }
    }
    return false;
}

} // namespace

// A status missing from the table is written as "no-answer".
const char* StatusWord(StoreStatus status)
{
    for (const Word& w : kWords)
        if (w.status == status) return w.word;
    return "no-answer";
}

std::string FormatRequest(const KeeperRequest& request)
{
    switch (request.kind) {
    case RequestKind::Read: return "read " + request.mode + "\n";
    case RequestKind::Save:
        // An empty name leaves a blank before the newline, which ParseRequest needs in order to
        // see a name.
        return "save " + request.mode + " " + std::to_string(request.score) + " " + request.name + "\n";
    case RequestKind::Clear: break;
    }
    return "clear\n";
}

// The checks run size, then framing, then verb, then mode, then score, then name, so the status
// names the first bad part. The request is written only on Ok.
StoreStatus ParseRequest(std::string_view bytes, KeeperRequest& request)
{
    if (bytes.size() > kLongestRequest) return StoreStatus::Oversized;
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return StoreStatus::Truncated;
    // The newline must be the last byte. "read classic" is Truncated and "read classic\nx" is a
    // BadRequest.
    if (end + 1 != bytes.size()) return StoreStatus::BadRequest;
    std::string_view rest = bytes.substr(0, end);
    bool blank = false;
    const std::string_view verb = NextWord(rest, blank);
    KeeperRequest parsed;
    // "clear" takes no argument; "clear x" falls through and fails as a BadRequest.
    if (verb == "clear" && !blank) {
        parsed.kind = RequestKind::Clear;
        request = parsed;
        return StoreStatus::Ok;
    }
    if (verb != "read" && verb != "save") return StoreStatus::BadRequest;
    parsed.kind = verb == "read" ? RequestKind::Read : RequestKind::Save;
    if (!blank) return StoreStatus::BadRequest;
    parsed.mode = std::string(NextWord(rest, blank));
    // A read carries the mode and nothing after it.
    if (parsed.kind == RequestKind::Read && blank) return StoreStatus::BadRequest;
    if (!ValidMode(parsed.mode)) return StoreStatus::BadMode;
    if (parsed.kind == RequestKind::Save) {
        if (!blank) return StoreStatus::BadRequest;
        const std::string_view score = NextWord(rest, blank);
        if (!blank) return StoreStatus::BadRequest; // the name, even an empty one, follows a blank
        if (!ParseNumber(score, std::numeric_limits<int>::max(), parsed.score)) return StoreStatus::BadScore;
        if (!ValidName(rest)) return StoreStatus::BadName;
        parsed.name = std::string(rest);
    }
    request = parsed;
    return StoreStatus::Ok;
}

// The table is appended as its raw bytes, the exact size ParseAnswer expects.
std::string FormatAnswer(const KeeperAnswer& answer)
{
    std::string text = std::string(StatusWord(answer.status)) + " " + std::to_string(answer.row) + "\n";
    if (answer.hasTable) text.append(reinterpret_cast<const char*>(answer.table), sizeof answer.table);
    return text;
}

// The answer's fields are set only after every check passes, so a malformed input never returns a
// half-filled answer.
KeeperAnswer ParseAnswer(std::string_view bytes)
{
    KeeperAnswer answer;
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return answer;
    std::string_view line = bytes.substr(0, end);
    const std::string_view table = bytes.substr(end + 1);
    bool blank = false;
    StoreStatus status;
    if (!ParseStatusWord(NextWord(line, blank), status) || !blank) return answer;
    int row = 0;
    // The row must be a plain number from 0 to kStoredPlaces.
    if (!ParseNumber(line, kStoredPlaces, row)) return answer;
    // A table may follow only an ok status and must have the exact size of the record array.
    if (!table.empty() && (table.size() != sizeof answer.table || status != StoreStatus::Ok)) return answer;
    answer.row = row;
    answer.hasTable = !table.empty();
    if (answer.hasTable) {
        std::memcpy(answer.table, table.data(), sizeof answer.table);
        // Each record copied from the raw bytes is passed through NormaliseRecord before it is
        // used.
        for (ScoreRecord& record : answer.table) NormaliseRecord(record);
    }
    answer.status = status;
    return answer;
}
