// Every field the writer puts in is required with its type and range, and every figure
// that follows from others (the items' correct flags, the count, the result) must agree
// with what the evaluation makes of the answers. Members the writer does not know are
// passed over, so that a note added by hand does no harm.
#include "halvik/record/record_reader.h"

#include "halvik/record/json_value.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvik {

namespace {

// 1 << 20 is 1048576 bytes; ReadRecordFile refuses larger files before reading any of them.
constexpr std::size_t kMaxRecordBytes = 1 << 20;

using Kind = JsonValue::Kind;

// A field found wrong: the reading ends with "damaged (...)".
struct Damage {
    std::string what;
};

// Thrown from any depth of ReadFields and caught only in ReadRecord, so the first wrong field ends
// the reading.
[[noreturn]] void Damaged(std::string what) { throw Damage{std::move(what)}; }

const JsonValue& Member(const JsonValue& object, const char* key)
{
    // Find gives nullptr also for a value that is no object, so that case reads as a missing
    // member.
    const JsonValue* value = object.Find(key);
    if (!value) Damaged(std::string("no \"") + key + "\"");
    return *value;
}

std::int64_t IntegerIn(const JsonValue& value, const char* key, std::int64_t low, std::int64_t high)
{
    // For "correct" with range 0 to 15, the values 16, 3.0, 1e1 and "3" are all refused; only a
    // plain integer in range passes.
    std::optional<std::int64_t> n = value.Integer();
    if (!n || *n < low || *n > high) Damaged(std::string("\"") + key + "\" is not a whole number in its range");
    return *n;
}

std::int64_t IntegerField(const JsonValue& object, const char* key, std::int64_t low, std::int64_t high)
{
    return IntegerIn(Member(object, key), key, low, high);
}

std::optional<std::int64_t> OptionalInteger(const JsonValue& object, const char* key)
{
    // The member must be present; null is the only way to leave it out, and a given value must be
    // 0 or more.
    const JsonValue& value = Member(object, key);
    if (value.kind == Kind::Null) return std::nullopt;
    return IntegerIn(value, key, 0, INT64_MAX);
}

// A text the program writes: no control characters (the JSON reader has checked UTF-8).
const std::string& TextField(const JsonValue& object, const char* key, std::size_t maxBytes)
{
    const JsonValue& value = Member(object, key);
    // The limit counts bytes, so a multi-byte text holds fewer characters; bytes from 0x80 up pass
    // the check below.
    if (value.kind != Kind::String || value.text.size() > maxBytes)
        Damaged(std::string("\"") + key + "\" is not a text of at most " + std::to_string(maxBytes) + " bytes");
    for (char c : value.text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            Damaged(std::string("\"") + key + "\" holds a control character");
    return value.text;
}

std::int64_t TimeField(const JsonValue& object, const char* key, std::string& written)
{
    // The text is kept in `written` as given, offset included, besides the seconds returned.
    written = TextField(object, key, 64);
    std::optional<std::int64_t> seconds = ParseIsoTime(written);
    if (!seconds) Damaged(std::string("\"") + key + "\" is not a time such as 2026-03-05T14:07:09+01:00");
    return *seconds;
}

RecordStatus StatusField(const JsonValue& object)
{
    const std::string& text = TextField(object, "status", 32);
    // Damaged does not return, so leaving the loop ends in the throw and no return value is
    // needed.
    for (RecordStatus s : {RecordStatus::Interrupted, RecordStatus::Finished, RecordStatus::TimeOut})
        if (text == StatusText(s)) return s;
    Damaged("\"status\" is none of interrupted, finished, time-out");
}

void ReadItems(const JsonValue& record, RecordData& data)
{
    const JsonValue& items = Member(record, "items");
    // Exactly 15 entries, read by position; each one's "item" must equal its position, so a
    // complete list out of order is refused.
    if (items.kind != Kind::Array || items.array.size() != 15) Damaged("\"items\" is not a list of 15 items");
    for (std::int16_t n = 1; n <= 15; ++n) {
        const JsonValue& item = items.array[std::size_t(n - 1)];
        if (item.kind != Kind::Object) Damaged("an item is not an object");
        if (IntegerField(item, "item", 1, 15) != n) Damaged("the items are not numbered 1 to 15 in order");
        ItemRecord& r = data.items[std::size_t(n)];
        r.answer = TextField(item, "answer", 64);
        r.firstChangeMs = OptionalInteger(item, "first_change_ms");
        r.lastChangeMs = OptionalInteger(item, "last_change_ms");
        // The range keeps the cast to int from overflowing.
        r.changes = int(IntegerField(item, "changes", 0, INT32_MAX));
        r.visits = int(IntegerField(item, "visits", 0, INT32_MAX));
        // The stored flag is checked against IsCorrectAnswer for this item and its answer.
        if (IntegerField(item, "correct", 0, 1) != (IsCorrectAnswer(n, r.answer) ? 1 : 0))
            Damaged("item " + std::to_string(n) + "'s \"correct\" does not match its answer");
        // Both times null, or both given with the first not after the last; 1200 then 900 is
        // refused.
        if (bool(r.firstChangeMs) != bool(r.lastChangeMs) || (r.firstChangeMs && *r.firstChangeMs > *r.lastChangeMs))
            Damaged("item " + std::to_string(n) + "'s times of change do not fit together");
    }
}

void ReadResult(const JsonValue& record, RecordData& data)
{
    // Answers go into a 16-slot array indexed by item number, slot 0 left empty.
    std::array<std::string, 16> answers;
    for (std::size_t i = 1; i < answers.size(); ++i) answers[i] = data.items[i].answer;
    // Evaluate uses data.age and the answers, so ReadFields must read both before calling this.
    Evaluation evaluation = Evaluate(answers, data.age);
    if (IntegerField(record, "correct", 0, 15) != evaluation.rawScore)
        Damaged("\"correct\" does not match the answers");

    const JsonValue& result = Member(record, "result");
    // A result is required for finished and time-out tests and refused for interrupted ones, which
    // must have null.
    bool ended = data.status != RecordStatus::Interrupted;
    if (result.kind == Kind::Null) {
        if (ended) Damaged("a test that ended has no \"result\"");
        return;
    }
    if (!ended) Damaged("an interrupted test has a \"result\"");
    if (result.kind != Kind::Object) Damaged("\"result\" is not an object");
    // evaluation.row picks the band, and the record's caption, share and rating must equal that
    // band's texts exactly.
    const QuotientBand& band = QuotientBands[std::size_t(evaluation.row)];
    if (IntegerField(result, "adjusted_score", 0, 100) != evaluation.adjustedScore ||
        TextField(result, "band", 32) != band.caption || TextField(result, "share", 32) != band.share ||
        TextField(result, "rating", 64) != band.rating)
        Damaged("\"result\" does not match the answers and the age");
    // data.result is set only when a result was given and matched.
    data.result = evaluation;
}

StoredRecord ReadFields(const JsonValue& record)
{
    StoredRecord stored;
    RecordData& data = stored.data;
    data.version = TextField(record, "version", 32);
    data.participant = TextField(record, "participant", 64);
    if (data.participant.empty()) Damaged("\"participant\" is empty");
    // The age box takes two digits, and the test starts from 4.
    data.age = std::int16_t(IntegerField(record, "age", 4, 99));
    data.started = TimeField(record, "started", stored.started);
    // A null "ended" leaves data.ended unset.
    if (Member(record, "ended").kind != Kind::Null) data.ended = TimeField(record, "ended", stored.ended);
    data.status = StatusField(record);
    data.elapsedMs = OptionalInteger(record, "elapsed_ms");
    if (data.ended.has_value() != data.elapsedMs.has_value())
        Damaged("\"ended\" and \"elapsed_ms\" are not both given or both null");
    // An interrupted test may still carry an end time; finished and time-out ones must.
    if (data.status != RecordStatus::Interrupted && !data.ended) Damaged("a test that ended has no \"ended\"");
    // Compared in seconds after the offsets: started 10:00+02:00 with ended 09:30+00:00 passes,
    // since the end is 90 minutes later in UTC.
    if (data.ended && *data.ended < data.started) Damaged("\"ended\" is before \"started\"");
    // Items before the result: ReadResult needs the answers, the age and the status read above.
    ReadItems(record, data);
    ReadResult(record, data);
    return stored;
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out)
{
    // There are no bounds checks; callers must keep at + count within text, as ParseIsoTime does
    // by requiring 25 characters first.
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d)
{
    // Years counted from March put the leap day last, and era is a 400-year cycle of 146097 days.
    // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4·146097 + 135080 − 719468
    // = 0.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return std::int64_t(era) * 146097 + doe - 719468;
}

} // namespace

std::optional<std::int64_t> ParseIsoTime(std::string_view t)
{
    // 2026-03-05T14:07:09+01:00
    if (t.size() != 25 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' ||
        (t[19] != '+' && t[19] != '-') || t[22] != ':')
        return std::nullopt;
    int year, month, day, hour, minute, second, offHours, offMinutes;
    if (!Digits(t, 0, 4, year) || !Digits(t, 5, 2, month) || !Digits(t, 8, 2, day) || !Digits(t, 11, 2, hour) ||
        !Digits(t, 14, 2, minute) || !Digits(t, 17, 2, second) || !Digits(t, 20, 2, offHours) ||
        !Digits(t, 23, 2, offMinutes))
        return std::nullopt;
    // February allows 29 here and the leap test refuses it in other years: 2100-02-29 fails, since
    // 2100 is divisible by 100 but not by 400.
    static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Years a record can hold, a year short of the four digits local time is written in.
    if (year < 1970 || year > 9997 || month < 1 || month > 12 || day < 1 || day > kMonthDays[month - 1] ||
        (month == 2 && day == 29 && !leap) || hour > 23 || minute > 59 || second > 59 || offHours > 23 ||
        offMinutes > 59)
        return std::nullopt;
    // A '+' offset is ahead of UTC and is subtracted: 2026-03-05T14:07:09+01:00 gives the seconds
    // of 13:07:09 UTC.
    std::int64_t offset = (offHours * 60 + offMinutes) * 60 * (t[19] == '-' ? -1 : 1);
    std::int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offset;
    // From two days after 1970 on, so that any zone's local time of it is of 1970 or later.
    if (seconds < 2 * 86400) return std::nullopt;
    return seconds;
}

RecordReading ReadRecord(std::string_view json)
{
    RecordReading reading;
    // A file of only spaces is reported as empty rather than with the parser's line.
    if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        reading.problem = "cut short (the file is empty)";
        return reading;
    }
    JsonError error;
    std::optional<JsonValue> document = ParseJson(json, error);
    if (!document) {
        // cutShort tells a truncated file from damaged text; both messages give the parser's line.
        reading.problem = error.cutShort
                              ? "cut short (it ends inside the record, line " + std::to_string(error.line) + ")"
                              : "damaged (line " + std::to_string(error.line) + ": " + error.what + ")";
        return reading;
    }
    const JsonValue* program = document->Find("program");
    // An array or number at the top has no members, so Find gives nullptr and it lands here too.
    if (!program || program->kind != Kind::String || program->text != "halvik") {
        reading.problem = "not a halvik record (JSON of another kind)";
        return reading;
    }
    // A missing "format" is accepted; a given one must be a whole number from 1 to kRecordFormat,
    // and the newer-format message quotes it as written.
    if (const JsonValue* format = document->Find("format")) {
        std::optional<std::int64_t> n = format->Integer();
        if (!n || *n < 1) {
            reading.problem = "damaged (\"format\" is not a whole number from 1)";
            return reading;
        }
        if (*n > kRecordFormat) {
            reading.problem = "a newer record format (" + format->text + ") than this halvik reads (" +
                              std::to_string(kRecordFormat) + ")";
            return reading;
        }
    }
    try {
        // reading.record is assigned only when every field passed; on Damage the problem says
        // which field failed.
        reading.record = ReadFields(*document);
    } catch (const Damage& damage) {
        reading.problem = "damaged (" + damage.what + ")";
    }
    return reading;
}

RecordReading ReadRecordFile(int dirFd, const std::string& name)
{
    RecordReading reading;
    // Non-blocking, so that a pipe or a device under a record's name cannot stall the reading.
    int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        reading.problem = std::strerror(errno);
        return reading;
    }
    struct stat st;
    std::string text;
    if (::fstat(fd, &st) != 0) {
        reading.problem = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reading.problem = "not a regular file";
    } else if (std::size_t(st.st_size) > kMaxRecordBytes) {
        reading.problem = "not a halvik record (larger than 1 MiB)";
    } else {
        text.resize(std::size_t(st.st_size));
        std::size_t got = 0;
        // Reads up to the size fstat gave: a file that grew meanwhile is read only to that size,
        // and one that shrank stops at n == 0, with text cut to what was read.
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reading.problem = std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += std::size_t(n);
        }
        text.resize(got);
    }
    ::close(fd);
    // Any open, stat, size or read problem returns before parsing, with the system's reason or a
    // fixed message.
    if (!reading.problem.empty()) return reading;
    return ReadRecord(text);
}

} // namespace halvik
