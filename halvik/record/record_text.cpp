// The record's CSV and JSON texts, written by hand: the fields are few and fixed, and a
// reader compares the files byte for byte with what the tests expect.
#include "halvik/record/record_text.h"

#include <cstdio>
#include <ctime>

namespace halvik {

namespace {

} // namespace

// Interrupted breaks out to the final return, which also yields "interrupted" for any value
// outside the three named ones.
const char* StatusText(RecordStatus status)
{
    switch (status) {
    case RecordStatus::Finished: return "finished";
    case RecordStatus::TimeOut: return "time-out";
    case RecordStatus::Interrupted: break;
    }
    return "interrupted";
}

namespace {

// An absent value becomes the given text: "" in the CSV and "null" in the JSON.
std::string Number(std::optional<std::int64_t> n, const char* none) { return n ? std::to_string(*n) : none; }

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c; // UTF-8 passes as it is
        }
    }
    return out + "\"";
}

// Copies the answers into the array Evaluate takes; slot 0 stays empty, as in RecordData's items.
std::array<std::string, 16> Answers(const RecordData& data)
{
    std::array<std::string, 16> answers;
    for (std::size_t i = 1; i < answers.size(); ++i) answers[i] = data.items[i].answer;
    return answers;
}

// localtime_r fills `out` with calendar fields in the process's local time zone; the result is
// false when the conversion fails.
bool LocalTime(std::int64_t seconds, std::tm& out)
{
    std::time_t t = std::time_t(seconds);
    return localtime_r(&t, &out) != nullptr;
}

} // namespace

std::string CsvField(const std::string& text)
{
    // Text without a comma, quote, CR or LF is returned as it is; otherwise it is wrapped in
    // quotes with each inner quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string RecordCsv(const RecordData& data)
{
    std::string out = "item,answer,correct,first_change_ms,last_change_ms,changes,visits\n";
    // Items run from 1 to 15; index 0 of the items array is never written.
    for (std::int16_t n = 1; n <= 15; ++n) {
        const ItemRecord& item = data.items[std::size_t(n)];
        out += std::to_string(n) + "," + CsvField(item.answer) + "," + (IsCorrectAnswer(n, item.answer) ? "1" : "0") +
               "," + Number(item.firstChangeMs, "") + "," + Number(item.lastChangeMs, "") + "," +
               std::to_string(item.changes) + "," + std::to_string(item.visits) + "\n";
    }
    return out;
}

std::string RecordJson(const RecordData& data)
{
    std::array<std::string, 16> answers = Answers(data);
    std::string out = "{\n";
    out += "  \"program\": \"halvik\",\n";
    out += "  \"format\": " + std::to_string(kRecordFormat) + ",\n";
    out += "  \"version\": " + JsonString(data.version) + ",\n";
    out += "  \"participant\": " + JsonString(data.participant) + ",\n";
    out += "  \"age\": " + std::to_string(data.age) + ",\n";
    out += "  \"started\": " + JsonString(IsoLocalTime(data.started)) + ",\n";
    out += "  \"ended\": " + (data.ended ? JsonString(IsoLocalTime(*data.ended)) : "null") + ",\n";
    out += "  \"status\": " + JsonString(StatusText(data.status)) + ",\n";
    out += "  \"elapsed_ms\": " + Number(data.elapsedMs, "null") + ",\n";
    // "correct" is not stored in RecordData; it is the raw score that Evaluate computes from the
    // answers and the age each time the text is made.
    out += "  \"correct\": " + std::to_string(Evaluate(answers, data.age).rawScore) + ",\n";
    out += "  \"result\": ";
    if (data.result) {
        // The band's texts are looked up in QuotientBands by the row stored in the result.
        const QuotientBand& band = QuotientBands[std::size_t(data.result->row)];
        out += "{\"band\": " + JsonString(band.caption) + ", \"share\": " + JsonString(band.share) +
               ", \"rating\": " + JsonString(band.rating) +
               ", \"adjusted_score\": " + std::to_string(data.result->adjustedScore) + "}";
    } else {
        out += "null";
    }
    out += ",\n  \"items\": [\n";
    // The last item's line ends without a comma, because JSON allows none before the closing
    // bracket.
    for (std::int16_t n = 1; n <= 15; ++n) {
        const ItemRecord& item = data.items[std::size_t(n)];
        out += "    {\"item\": " + std::to_string(n) + ", \"answer\": " + JsonString(item.answer) +
               ", \"correct\": " + (IsCorrectAnswer(n, item.answer) ? "1" : "0") +
               ", \"first_change_ms\": " + Number(item.firstChangeMs, "null") +
               ", \"last_change_ms\": " + Number(item.lastChangeMs, "null") +
               ", \"changes\": " + std::to_string(item.changes) + ", \"visits\": " + std::to_string(item.visits) +
               (n < 15 ? "},\n" : "}\n");
    }
    out += "  ]\n}\n";
    return out;
}

std::string IsoLocalTime(std::int64_t seconds)
{
    std::tm tm{};
    // A failed local conversion yields an empty time rather than a made-up one.
    if (!LocalTime(seconds, tm)) return "";
    char text[64];
    // tm_gmtoff is seconds east of UTC, and the offset is taken in whole minutes: 3600 gives
    // +01:00, and -16200 gives -270, written as -04:30.
    long offset = tm.tm_gmtoff / 60;
    char sign = offset < 0 ? '-' : '+';
    if (offset < 0) offset = -offset;
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, sign, offset / 60, offset % 60);
    return text;
}

std::string RecordStem(const std::string& participant, std::int64_t started)
{
    std::tm tm{};
    // Without a local time, the stem is the participant alone, with no date suffix.
    if (!LocalTime(started, tm)) return participant;
    char text[64];
    // The fields are zero-padded and ordered from year to second, so the stems of one participant
    // sort by start time.
    std::snprintf(text, sizeof text, "-%04d%02d%02d-%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return participant + text;
}

} // namespace halvik
