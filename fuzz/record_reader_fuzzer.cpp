// halvik's record reader, on the bytes of a JSON file. Properties: a record is accepted
// only whole and self-consistent (its result is the evaluation of its answers, and only a
// test that ended has one); written again it gives the same figures and the same text; the
// first half of an accepted file is refused as cut short.
#include "check.h"
#include "halvik/record/record_reader.h"

#include <cstdint>
#include <string>

namespace {

void CheckConsistent(const halvik::RecordData& data)
{
    FUZZ_CHECK(!data.participant.empty());
    FUZZ_CHECK(data.age >= 4 && data.age <= 99);
    FUZZ_CHECK(data.ended.has_value() == data.elapsedMs.has_value());
    FUZZ_CHECK(!data.ended || *data.ended >= data.started);
    FUZZ_CHECK(data.result.has_value() == (data.status != halvik::RecordStatus::Interrupted));
    std::array<std::string, 16> answers;
    for (std::size_t i = 1; i < answers.size(); ++i) answers[i] = data.items[i].answer;
    halvik::Evaluation evaluation = halvik::Evaluate(answers, data.age);
    if (data.result) {
        FUZZ_CHECK(data.result->rawScore == evaluation.rawScore);
        FUZZ_CHECK(data.result->adjustedScore == evaluation.adjustedScore);
        FUZZ_CHECK(data.result->row == evaluation.row);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    halvik::RecordReading reading = halvik::ReadRecord(text);
    FUZZ_CHECK(reading.record.has_value() == reading.problem.empty());
    if (!reading.record) return 0;
    const halvik::RecordData& read = reading.record->data;
    CheckConsistent(read);

    const std::string written = halvik::RecordJson(read);
    halvik::RecordReading again = halvik::ReadRecord(written);
    FUZZ_CHECK(again.record);
    FUZZ_CHECK(halvik::RecordJson(again.record->data) == written);
    FUZZ_CHECK(again.record->data.started == read.started && again.record->data.ended == read.ended);

    FUZZ_CHECK(halvik::ReadRecord(text.substr(0, size / 2)).problem.starts_with("cut short"));
    return 0;
}
