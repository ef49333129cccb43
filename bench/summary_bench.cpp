// halvik --summary on a study of 10,000 records, which should take under a second: the
// records are written once into a private folder, then read and tabled each iteration.
#include "halvik/record/study_summary.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The count each iteration checks the reading against: if even one record is lost or refused, the
// run reports an error instead of a time.
constexpr int kRecords = 10000;

// Filled only inside Study's initializer, so if the folder was never made it stays empty and
// Cleanup removes nothing.
std::string made; // the folder, once made; removed when the program ends

struct Cleanup {
    // Runs at normal program exit, as a namespace-scope object's destructor. The error_code
    // overload of remove_all reports failures into the code instead of throwing, so exit never
    // throws.
    ~Cleanup()
    {
        std::error_code ignored;
        if (!made.empty()) fs::remove_all(made, ignored);
    }
} cleanup;

// Records of every end, with answers right and wrong, started 97 seconds apart.
const std::string& Study()
{
    // The static local runs this initializer only on the first call. The 10,000 files are written
    // once, however many times the benchmark calls its function, and later calls return the same
    // path.
    static const std::string path = [] {
        std::string pattern = (fs::temp_directory_path() / "halvik-bench-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX in place, hence pattern.data(). Without a folder
        // there is no study to measure, so the run aborts.
        if (!::mkdtemp(pattern.data())) std::abort();
        made = pattern;
        const char* answers[] = {"",     "ZÁT",  "TAH",  "PÍR", "POH", "SOU", "UŽKA", "PICE",
                                 "KETA", "LICE", "HODA", "STO", "LAD", "STA", "ST",   "PA"};
        for (int r = 0; r < kRecords; ++r) {
            halvik::RecordData data;
            data.version = "1.2";
            data.participant = "P-" + std::to_string(r);
            data.age = std::int16_t(8 + r % 70);
            // Earlier records start later. For example, r = 0 adds 970000 to the base and r = 9999
            // adds 97.
            data.started = 1772716029 + (kRecords - r) * 97;
            for (std::size_t n = 1; n <= 15; ++n) {
                // Items where r + n is a multiple of 4 are left out. For example, r = 0 has no
                // items 4, 8 or 12.
                if ((r + int(n)) % 4 == 0) continue;
                data.items[n] = {(r + int(n)) % 3 ? answers[n] : "XYZ", 1000 * int(n), 2000 * int(n), 3, 1};
            }
            data.status = halvik::RecordStatus(r % 3);
            // Records whose status is not Interrupted always have an end and an elapsed time.
            // Interrupted ones have them only for odd r, so both kinds appear.
            if (data.status != halvik::RecordStatus::Interrupted || r % 2) {
                data.ended = data.started + 900;
                data.elapsedMs = 900000 + r;
            }
            if (data.status != halvik::RecordStatus::Interrupted) {
                std::array<std::string, 16> given;
                for (std::size_t n = 1; n < 16; ++n) given[n] = data.items[n].answer;
                data.result = halvik::Evaluate(given, data.age);
            }
            std::ofstream(fs::path(pattern) / (halvik::RecordStem(data.participant, data.started) + ".json"))
                << halvik::RecordJson(data);
        }
        return pattern;
    }();
    return path;
}

void SummaryOfTenThousandRecords(benchmark::State& state)
{
    const std::string& folder = Study();
    for (auto _ : state) {
        halvik::StudyReading study = halvik::ReadStudy(folder);
        // Keeps the loop running but marks the result as an error.
        if (study.entries.size() != kRecords) state.SkipWithError("a record was not read");
        std::string csv = halvik::SummaryCsv(study.entries);
        benchmark::DoNotOptimize(csv);
    }
}
// Iterations repeat for at least three seconds in all, and times are shown in milliseconds.
BENCHMARK(SummaryOfTenThousandRecords)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
