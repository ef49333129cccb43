// The record's figures as the test goes, and the files brought up to date after each.
#include "halvik/record/test_record.h"

#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace halvik {

namespace {

// Seconds since 1970 in UTC: FILETIME counts 100-nanosecond ticks since 1601, so the ticks are
// divided by 10,000,000 to whole seconds and the 11,644,473,600 seconds between the two epochs are
// taken off.
std::int64_t CalendarSeconds()
{
    FILETIME t;
    GetSystemTimeAsFileTime(&t);
    std::uint64_t ticks = (std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    constexpr std::int64_t kSeconds1601To1970 = 11'644'473'600LL;
    return std::int64_t(ticks / 10'000'000ULL) - kSeconds1601To1970;
}

} // namespace

TestRecord::TestRecord(std::unique_ptr<RecordFolder> folder, std::string participant, std::string version)
    : folder_(std::move(folder))
{
    data_.participant = std::move(participant);
    data_.version = std::move(version);
}

// GetTickCount wraps about every 49.7 days; the unsigned 32-bit difference stays right across one
// wrap, e.g. a start at 0xFFFFFF00 and a now of 0x100 give 512 ms.
std::int64_t TestRecord::ElapsedMs() const { return std::uint32_t(GetTickCount() - startTick_); }

void TestRecord::Start(std::int16_t age)
{
    // Runs once: a second call after a start, or after a start that failed, does nothing.
    if (!name_.empty() || ended_) return;
    startTick_ = GetTickCount();
    data_.age = age;
    data_.started = CalendarSeconds();
    std::string stem = RecordStem(data_.participant, data_.started);
    name_ = folder_->CreateNew(stem, {{".csv", RecordCsv(data_)}, {".json", RecordJson(data_)}});
    if (name_.empty()) {
        std::fprintf(stderr, "halvik: cannot make the record %s/%s.csv: %s\n", folder_->path().c_str(), stem.c_str(),
                     std::strerror(errno));
        ended_ = true; // nothing to write to
        return;
    }
    // The writer is made only once the files exist, so Write, reached only while Running, always
    // has one.
    writer_ = std::make_unique<RecordWriter>(*folder_);
}

void TestRecord::AnswerStored(std::int16_t item, const std::string& answer)
{
    if (!Running() || item < 1 || item > 15) return;
    ItemRecord& r = data_.items[std::size_t(item)];
    if (r.answer == answer) return;
    std::int64_t now = ElapsedMs();
    r.answer = answer;
    // The first change keeps its time; later ones move only lastChangeMs and the count.
    if (!r.firstChangeMs) r.firstChangeMs = now;
    r.lastChangeMs = now;
    ++r.changes;
    Write();
}

void TestRecord::ItemShown(std::int16_t item)
{
    if (!Running() || item < 1 || item > 15) return;
    ++data_.items[std::size_t(item)].visits;
    Write();
}

void TestRecord::Finish(RecordStatus status)
{
    if (!Running()) return;
    data_.elapsedMs = ElapsedMs();
    data_.ended = CalendarSeconds();
    data_.status = status;
    std::array<std::string, 16> answers;
    // Slot 0 stays empty: items are numbered 1 to 15 in a 16-slot array.
    for (std::size_t i = 1; i < answers.size(); ++i) answers[i] = data_.items[i].answer;
    data_.result = Evaluate(answers, data_.age);
    Write();
    Flush();
    // Set last, after Flush, so every later call returns at once through Running.
    ended_ = true;
}

void TestRecord::Interrupt()
{
    if (!Running()) return;
    data_.elapsedMs = ElapsedMs();
    data_.ended = CalendarSeconds();
    data_.status = RecordStatus::Interrupted;
    Write();
    Flush();
    ended_ = true;
}

void TestRecord::Write() { writer_->Write(name_, RecordCsv(data_), RecordJson(data_)); }

void TestRecord::Flush()
{
    if (writer_) writer_->Flush();
}

} // namespace halvik
