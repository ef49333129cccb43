// Reading records back: what the writer makes reads back as it was, and every way a file
// can be wrong is refused with its reason, never read as a record.
#include "halvik/record/record_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>

namespace {

using halvik::ReadRecord;
using halvik::RecordStatus;

// Reads a fixture file whole, as bytes, from the folder named by the STUDY_FIXTURES macro; a
// missing file gives an empty string.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(STUDY_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns `text` with the first occurrence of `from` replaced by `to`; a `from` that is not found
// fails the calling test and leaves the text unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(RecordReader, WhatTheWriterMakesReadsBackAsItWas)
{
    halvik::RecordData data;
    data.version = "1.2";
    data.participant = "P-017";
    data.age = 14;
    data.started = 1772716029; // 2026-03-05 13:07:09 UTC
    data.ended = data.started + 1201;
    data.elapsedMs = 1201000;
    data.status = RecordStatus::TimeOut;
    data.items[1] = {"ZÁT", 1000, 4000, 3, 2};
    data.items[7] = {"PICE", 7000, 9000, 4, 1};
    // Item 9's answer holds a quote and a backslash, which the JSON must escape and the reader
    // unescape.
    data.items[9] = {"\"a\\b\"", 9000, 9000, 1, 1};
    data.result = halvik::Evaluation{2, 2, 7};

    // The round trip goes through the JSON text alone, so every field checked below must be
    // written by RecordJson and read back by ReadRecord.
    halvik::RecordReading reading = ReadRecord(halvik::RecordJson(data));
    // On a failed read the reason is printed.
    ASSERT_TRUE(reading.record) << reading.problem;
    const halvik::RecordData& read = reading.record->data;
    EXPECT_EQ(read.participant, "P-017");
    EXPECT_EQ(read.version, "1.2");
    EXPECT_EQ(read.age, 14);
    EXPECT_EQ(read.started, data.started);
    EXPECT_EQ(read.ended, data.ended);
    EXPECT_EQ(read.elapsedMs, 1201000);
    EXPECT_EQ(read.status, RecordStatus::TimeOut);
    ASSERT_TRUE(read.result);
    EXPECT_EQ(read.result->adjustedScore, 2);
    EXPECT_EQ(read.result->row, 7);
    // All 15 items are compared, so the items left unset must read back equal to their defaults
    // too.
    for (std::size_t n = 1; n <= 15; ++n) {
        EXPECT_EQ(read.items[n].answer, data.items[n].answer) << n;
        EXPECT_EQ(read.items[n].firstChangeMs, data.items[n].firstChangeMs) << n;
        EXPECT_EQ(read.items[n].lastChangeMs, data.items[n].lastChangeMs) << n;
        EXPECT_EQ(read.items[n].changes, data.items[n].changes) << n;
        EXPECT_EQ(read.items[n].visits, data.items[n].visits) << n;
    }
    // The record also keeps its start as text: the local ISO time that IsoLocalTime gives for the
    // same seconds.
    EXPECT_EQ(reading.record->started, halvik::IsoLocalTime(data.started));
}

TEST(RecordReader, RecordsOfEveryEndAndOfTheFirstFormatAreRead)
{
    struct Case {
        const char* file;
        RecordStatus status;
        const char* ended;
        int correct, band; // band -1: no result
    };
    // One record for each way a test can end; the correct count is worked out anew with Evaluate
    // from the answers read, so it shows that the answers themselves came through.
    const Case cases[] = {
        {"P-017-20260305-140709.json", RecordStatus::Finished, "2026-03-05T14:07:29+01:00", 4, 6},
        {"P-018-20260305-150000.json", RecordStatus::TimeOut, "2026-03-05T15:20:01+01:00", 6, 4}, // no "format"
        {"P-019-20260305-133000.json", RecordStatus::Interrupted, "2026-03-05T13:31:05+00:00", 1, -1},
        {"P-020-20260305-160000.json", RecordStatus::Interrupted, "", 0, -1}, // killed: no end
    };
    for (const Case& c : cases) {
        halvik::RecordReading reading = ReadRecord(Fixture(c.file));
        ASSERT_TRUE(reading.record) << c.file << ": " << reading.problem;
        EXPECT_EQ(reading.record->data.status, c.status) << c.file;
        EXPECT_EQ(reading.record->ended, c.ended) << c.file;
        std::array<std::string, 16> answers;
        // Slot 0 is unused: answers are indexed by item number, 1 to 15.
        for (std::size_t i = 1; i < 16; ++i) answers[i] = reading.record->data.items[i].answer;
        EXPECT_EQ(halvik::Evaluate(answers, reading.record->data.age).rawScore, c.correct) << c.file;
        EXPECT_EQ(reading.record->data.result ? reading.record->data.result->row : -1, c.band) << c.file;
    }
}

TEST(RecordReader, AFileThatIsNotAWholeRecordIsRefusedWithItsReason)
{
    // Each damaged case is a good fixture changed in one place, so the reason given is the one for
    // that change alone.
    const std::string good = Fixture("P-017-20260305-140709.json");
    // The interrupted fixture has no "ended", which one case needs in order to make a finished
    // test without an end.
    const std::string interrupted = Fixture("P-020-20260305-160000.json");
    struct Case {
        std::string text;
        const char* problem;
    };
    // Reasons fall into four kinds, cut short, damaged, not a halvik record and a newer format,
    // and the text in parentheses says where or why.
    const Case cases[] = {
        {"", "cut short (the file is empty)"},
        {good.substr(0, good.size() / 2), "cut short (it ends inside the record, line 19)"},
        {good.substr(0, good.size() - 3), "cut short (it ends inside the record, line 29)"},
        {Replaced(good, "\"age\": 25,", "\"age\": 25,,"), "damaged (line 6: a member's name is not a string)"},
        {Replaced(good, "\"ZÁT\"", "\"Z\xC1T\""), "damaged (line 14: text that is not UTF-8)"},
        {Replaced(good, "\"ZÁT\"", "\"\\ud800T\""), "damaged (line 14: a lone high surrogate)"},
        {Replaced(good, "\"age\": 25,", "\"age\": 25, \"age\": 26,"), "damaged (line 6: a member named twice)"},
        {good + "{}", "damaged (line 31: text after the end of the document)"},
        {"{\"name\": \"settings\", \"values\": [1, 2]}", "not a halvik record (JSON of another kind)"},
        {"[1, 2, 3]", "not a halvik record (JSON of another kind)"},
        {Replaced(good, "\"halvik\"", "\"glint\""), "not a halvik record (JSON of another kind)"},
        {Replaced(good, "\"format\": 1", "\"format\": 2"), "a newer record format (2) than this halvik reads (1)"},
        {Replaced(good, "\"format\": 1", "\"format\": \"1\""), "damaged (\"format\" is not a whole number from 1)"},
        {Replaced(good, "\"age\": 25", "\"age\": 25.0"), "damaged (\"age\" is not a whole number in its range)"},
        {Replaced(good, "\"age\": 25", "\"age\": 3"), "damaged (\"age\" is not a whole number in its range)"},
        {Replaced(good, "  \"participant\": \"P-017\",\n", ""), "damaged (no \"participant\")"},
        {Replaced(good, "T14:07:09+01:00", "T14:07:09Z"),
         "damaged (\"started\" is not a time such as 2026-03-05T14:07:09+01:00)"},
        {Replaced(good, "T14:07:29+01:00", "T14:07:08+01:00"), "damaged (\"ended\" is before \"started\")"},
        {Replaced(good, "\"finished\"", "\"done\""), "damaged (\"status\" is none of interrupted, finished, time-out)"},
        {Replaced(good, "\"correct\": 4", "\"correct\": 5"), "damaged (\"correct\" does not match the answers)"},
        {Replaced(good, "\"answer\": \"PA\", \"correct\": 1", "\"answer\": \"PB\", \"correct\": 1"),
         "damaged (item 15's \"correct\" does not match its answer)"},
        {Replaced(good, "\"adjusted_score\": 4", "\"adjusted_score\": 9"),
         "damaged (\"result\" does not match the answers and the age)"},
        {Replaced(good, "\"status\": \"finished\"", "\"status\": \"interrupted\""),
         "damaged (an interrupted test has a \"result\")"},
        {Replaced(interrupted, "\"status\": \"interrupted\"", "\"status\": \"finished\""),
         "damaged (a test that ended has no \"ended\")"},
        {Replaced(good, "{\"item\": 2,", "{\"item\": 3,"), "damaged (the items are not numbered 1 to 15 in order)"},
        {Replaced(good, "\"last_change_ms\": 1500", "\"last_change_ms\": 500"),
         "damaged (item 1's times of change do not fit together)"},
        {Replaced(good, "\"answer\": \"\"", "\"answer\": \"\\u0007\""),
         "damaged (\"answer\" holds a control character)"},
    };
    for (const Case& c : cases) {
        halvik::RecordReading reading = ReadRecord(c.text);
        // A refused file gives no record at all, not a partial one, and the reason is compared
        // whole.
        EXPECT_FALSE(reading.record) << c.problem;
        EXPECT_EQ(reading.problem, c.problem);
    }
}

TEST(RecordReader, OnlyARegularFileOfARecordsSizeIsRead)
{
    // AT_FDCWD stands for the current working folder, so the paths are taken as they are; a
    // missing file gives the system's text for ENOENT.
    EXPECT_EQ(halvik::ReadRecordFile(AT_FDCWD, "/nonexistent/x.json").problem, "No such file or directory");
    // The fixtures folder is itself a directory and is refused as not a regular file.
    EXPECT_EQ(halvik::ReadRecordFile(AT_FDCWD, STUDY_FIXTURES).problem, "not a regular file");
    EXPECT_TRUE(halvik::ReadRecordFile(AT_FDCWD, std::string(STUDY_FIXTURES) + "/P-017-20260305-140709.json").record);
}

TEST(RecordReader, TimesAreReadWithTheirOffsetAndChecked)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    // Times must be exactly YYYY-MM-DDTHH:MM:SS with a ±HH:MM offset and a real date; the offset
    // is taken off to give UTC seconds, so 14:07:09+01:00 and 08:37:09-04:30 are both 13:07:09
    // UTC, 1772716029. The epoch and anything before it give no value, while two days after it
    // give 172800 = 2 × 86400. 29 February is a date only in a leap year, so 2024's reads and
    // 2026's does not.
    const Case cases[] = {
        {"1970-01-03T00:00:00+00:00", 172800},       {"1970-01-01T00:00:00+00:00", std::nullopt},
        {"1969-12-31T23:00:00-01:00", std::nullopt}, {"2026-03-05T14:07:09+01:00", 1772716029},
        {"2026-03-05T13:07:09+00:00", 1772716029},   {"2026-03-05T08:37:09-04:30", 1772716029},
        {"2024-02-29T00:00:00+00:00", 1709164800},   {"2026-02-29T00:00:00+00:00", std::nullopt},
        {"2026-13-01T00:00:00+00:00", std::nullopt}, {"2026-03-05T24:00:00+00:00", std::nullopt},
        {"2026-03-05 14:07:09+01:00", std::nullopt}, {"2026-03-05T14:07:09+0100", std::nullopt},
        {"2026-03-05T14:07:0x+01:00", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(halvik::ParseIsoTime(c.text), c.seconds) << c.text;
}

} // namespace
