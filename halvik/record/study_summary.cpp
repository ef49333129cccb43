// The folder is listed once and its records read by name relative to it, so that the
// table is of one folder even if its path is moved meanwhile.
#include "halvik/record/study_summary.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace halvik {

namespace {

// Milliseconds as seconds with three decimals: 65432 becomes "65.432".
std::string Seconds(std::int64_t ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(ms / 1000),
                  static_cast<long long>(ms % 1000));
    return text;
}

// One CSV line matching SummaryHeader. Participant and file pass through CsvField, and the start
// and end are written as the record stores them. Each item is empty when unanswered, otherwise 1
// or 0.
std::string Row(const StudyEntry& entry)
{
    const RecordData& data = entry.record.data;
    std::array<std::string, 16> answers;
    for (std::size_t i = 1; i < answers.size(); ++i) answers[i] = data.items[i].answer;
    std::string row = CsvField(data.participant) + "," + entry.record.started + "," + entry.record.ended + "," +
                      StatusText(data.status) + "," + std::to_string(data.age) + "," +
                      (data.elapsedMs ? Seconds(*data.elapsedMs) : "") + "," +
                      std::to_string(Evaluate(answers, data.age).rawScore) + ",";
    // Without a result, the single comma added here leaves both adjusted_score and band empty,
    // because the row already ends in a comma.
    if (data.result)
        row += std::to_string(data.result->adjustedScore) + "," +
               std::string(QuotientBands[std::size_t(data.result->row)].caption);
    else
        row += ",";
    for (std::int16_t n = 1; n <= 15; ++n) {
        const std::string& answer = data.items[std::size_t(n)].answer;
        row += answer.empty() ? "," : IsCorrectAnswer(n, answer) ? ",1" : ",0";
    }
    return row + "," + CsvField(entry.file) + "\n";
}

} // namespace

std::string SummaryHeader()
{
    std::string header = "participant,started,ended,status,age,time_used_s,correct,adjusted_score,band";
    // Nine fixed columns, i1 to i15, then file: 25 in all, as Row writes them.
    for (int n = 1; n <= 15; ++n) header += ",i" + std::to_string(n);
    return header + ",file\n";
}

std::string SummaryCsv(std::vector<StudyEntry>& entries)
{
    // Sorts the caller's vector in place, by start time and, for equal starts, by file name, so
    // the order does not depend on the listing.
    std::sort(entries.begin(), entries.end(), [](const StudyEntry& a, const StudyEntry& b) {
        if (a.record.data.started != b.record.data.started) return a.record.data.started < b.record.data.started;
        return a.file < b.file;
    });
    std::string csv = SummaryHeader();
    // Reserves 128 bytes a row as an estimate; longer rows only make the string grow.
    csv.reserve(csv.size() + entries.size() * 128);
    for (const StudyEntry& entry : entries) csv += Row(entry);
    return csv;
}

StudyReading ReadStudy(const std::string& path)
{
    StudyReading study;
    // O_DIRECTORY makes open fail for anything but a directory. On success fdopendir takes over
    // the descriptor, which closedir closes later; when fdopendir fails, the descriptor is closed
    // here.
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        study.error = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return study;
    }
    std::vector<std::string> names;
    // readdir returns null both at the end and on error; errno is cleared first so that only an
    // error leaves it set.
    errno = 0;
    while (dirent* e = ::readdir(dir)) {
        std::string_view name = e->d_name;
        // Skips hidden names and requires at least one character before ".json".
        if (!name.starts_with(".") && name.size() > 5 && name.ends_with(".json")) names.emplace_back(name);
    }
    // A listing error is recorded, but the names gathered so far are still read.
    if (errno != 0) study.error = std::strerror(errno);
    std::sort(names.begin(), names.end());
    for (std::string& name : names) {
        // Each record is opened relative to the already-open directory, so every file comes from
        // the folder listed.
        RecordReading reading = ReadRecordFile(::dirfd(dir), name);
        if (reading.record)
            study.entries.push_back({std::move(name), std::move(*reading.record)});
        else
            study.problems.push_back(name + ": " + reading.problem);
    }
    ::closedir(dir);
    return study;
}

} // namespace halvik
