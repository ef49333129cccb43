#pragma once
// Reads a test's record back from its JSON file, strictly: records come from disks that
// filled up, copies that were cut short and people who edit them, and a table or report
// made from a record that is not what the program wrote would mislead. A record is taken
// only whole and self-consistent; otherwise the reason says what is wrong with it.
#include "halvik/record/record_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace halvik {

// A record as read: its figures, the start and the end as written there (local time with
// its offset; `ended` empty when the test has not ended), and the start as calendar time
// to sort by.
struct StoredRecord {
    RecordData data;
    std::string started, ended;
};

struct RecordReading {
    std::optional<StoredRecord> record;
    // Without a record, why, in words for a line on stderr: "cut short (...)", "damaged
    // (...)", "not a halvik record", "a newer record format (2) than this halvik reads (1)",
    // or the system's reason the file could not be read.
    std::string problem;
};

// The record in the text of a JSON file.
RecordReading ReadRecord(std::string_view json);

// The record in the file `name` of the folder open as `dirFd` (AT_FDCWD: the working
// folder). Only a regular file of at most 1 MiB is read; a record is a few kilobytes.
RecordReading ReadRecordFile(int dirFd, const std::string& name);

// Calendar seconds of "YYYY-MM-DDTHH:MM:SS+HH:MM" as the record writes it; nullopt for
// anything else.
std::optional<std::int64_t> ParseIsoTime(std::string_view text);

} // namespace halvik
