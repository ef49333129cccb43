// The summary command: the table is made in memory, so that a failure leaves either the
// whole table or nothing.
#include "halvik/record/output_file.h"
#include "halvik/record/study_commands.h"
#include "halvik/record/study_summary.h"

#include <cstdio>

namespace halvik {

// Reads every record of the folder, reports each unreadable file on stderr as folder/FILE: reason,
// and writes the table to stdout or, through WriteWholeFile with replacing allowed, to `output`.
// Returns 2 when the folder cannot be read or the table cannot be written, 1 when the table was
// written but some files were left out, and 0 otherwise.
int RunSummary(const std::string& folder, const std::string& output)
{
    StudyReading study = ReadStudy(folder);
    if (!study.error.empty()) {
        std::fprintf(stderr, "halvik: cannot read the folder '%s': %s\n", folder.c_str(), study.error.c_str());
        return 2;
    }
    for (const std::string& problem : study.problems)
        std::fprintf(stderr, "halvik: %s/%s\n", folder.c_str(), problem.c_str());
    std::string csv = SummaryCsv(study.entries);
    if (output.empty()) {
        if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0) {
            std::perror("halvik: stdout");
            return 2;
        }
    } else {
        std::string error;
        if (!WriteWholeFile(output, csv, true, error)) {
            std::fprintf(stderr, "halvik: cannot write '%s': %s\n", output.c_str(), error.c_str());
            return 2;
        }
    }
    return study.problems.empty() ? 0 : 1;
}

} // namespace halvik
