#pragma once
// What a test's record holds, and its two texts: a CSV table of the items and a JSON
// document of the whole test. Both are UTF-8, the answers as typed.
#include "halvik/items/quotient_bands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace halvik {

enum class RecordStatus {
    Interrupted, // what the files say while the test runs: the program may yet be killed
    Finished,    // the results asked for and confirmed
    TimeOut,     // the 1201st tick of the clock
};

// The version of the JSON document's layout, its field "format": a reader takes the
// formats up to its own; a record without the field is of format 1, the first.
constexpr int kRecordFormat = 1;

// The status as the record writes it: "interrupted", "finished", "time-out".
const char* StatusText(RecordStatus status);

// One item's answer and how it came about; times in milliseconds since the test started.
struct ItemRecord {
    std::string answer;
    std::optional<std::int64_t> firstChangeMs, lastChangeMs; // none while never changed
    int changes = 0;
    int visits = 0; // times the item was shown
};

struct RecordData {
    std::string version;
    std::string participant;
    std::int16_t age = 0;
    std::int64_t started = 0;                     // calendar time, seconds since 1970
    std::optional<std::int64_t> ended, elapsedMs; // set by a clean end of the program
    RecordStatus status = RecordStatus::Interrupted;
    std::optional<Evaluation> result; // once the result screen was shown
    std::array<ItemRecord, 16> items; // 1 to 15
};

// A CSV field, quoted only when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text);

// A header row and a row per item: item, answer, correct, first_change_ms,
// last_change_ms, changes, visits.
std::string RecordCsv(const RecordData& data);

// The test with its result and the items' rows, indented, one item to a line.
std::string RecordJson(const RecordData& data);

// Calendar time as local ISO 8601 with the offset from UTC: "2026-03-05T14:07:09+01:00".
std::string IsoLocalTime(std::int64_t seconds);

// The start of a record's file names: participant, local date and time of the start,
// "P-017-20260305-140709".
std::string RecordStem(const std::string& participant, std::int64_t started);

} // namespace halvik
