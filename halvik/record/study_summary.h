#pragma once
// One table of a study: a CSV row for each record of a folder, oldest start first, with
// the figures a test giver compares across participants.
#include "halvik/record/record_reader.h"

#include <string>
#include <vector>

namespace halvik {

// A record read from the file `file` of the folder.
struct StudyEntry {
    std::string file;
    StoredRecord record;
};

// The header row: participant, started, ended, status, age, time_used_s, correct,
// adjusted_score, band, i1 ... i15, file.
std::string SummaryHeader();

// The header and a row for each entry, sorted by the start as calendar time (records of
// one second by file name); `entries` is sorted in place. Fields not known yet (an end, a
// result) are empty; an item is 1 or 0, empty when it has no answer; the time used is in
// seconds with milliseconds ("20.000").
std::string SummaryCsv(std::vector<StudyEntry>& entries);

struct StudyReading {
    std::vector<StudyEntry> entries;
    std::vector<std::string> problems; // "FILE: reason", by file name
    std::string error;                 // the folder itself could not be read
};

// Every record of the folder at `path`: its files named *.json that are not hidden, not
// those of folders below it. Nothing in the folder is changed.
StudyReading ReadStudy(const std::string& path);

} // namespace halvik
