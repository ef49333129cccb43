#pragma once
// The record of one test, kept when the program is asked to: fed by the test flow with
// the start, every change of an answer, every item shown and the end, it brings both
// files up to date at each of them (through its writer, which the test never waits
// for but at the end). Times come from the host's clock, in milliseconds since the test
// started. Files that cannot be made or written are reported on stderr; the test goes on.
#include "halvik/record/record_folder.h"
#include "halvik/record/record_text.h"
#include "halvik/record/record_writer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace halvik {

class TestRecord {
public:
    TestRecord(std::unique_ptr<RecordFolder> folder, std::string participant, std::string version);
    TestRecord(const TestRecord&) = delete;
    TestRecord& operator=(const TestRecord&) = delete;

    // The age was accepted: the clock starts and the two files are made.
    void Start(std::int16_t age);
    // The stored answer of `item`; a text equal to the last one is no change.
    void AnswerStored(std::int16_t item, const std::string& answer);
    // `item` is now the one shown.
    void ItemShown(std::int16_t item);
    // The test ended with its result (Finished or TimeOut), from the answers recorded;
    // returns once the files say so.
    void Finish(RecordStatus status);
    // The program ends while the test runs: the time is written with the status
    // interrupted, and the call returns once it is. Uses the host's clock: called while
    // the host stands.
    void Interrupt();
    // Returns once the files hold everything recorded so far.
    void Flush();

    // The files' names without their extension, "" before the start or when they could
    // not be made.
    const std::string& name() const { return name_; }
    const RecordData& data() const { return data_; }

private:
    bool Running() const { return !name_.empty() && !ended_; }
    std::int64_t ElapsedMs() const;
    void Write();

    std::unique_ptr<RecordFolder> folder_;
    std::unique_ptr<RecordWriter> writer_; // from the start on
    RecordData data_;
    std::string name_;
    std::uint32_t startTick_ = 0;
    bool ended_ = false;
};

} // namespace halvik
