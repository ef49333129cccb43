// The report command: the record is read strictly, the page made in memory and the file
// written whole; an existing file is kept unless --force.
#include "halvik/record/output_file.h"
#include "halvik/record/report_page.h"
#include "halvik/record/study_commands.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace halvik {

int RunReport(const std::string& record, const std::string& output, bool force)
{
    if (!force && ::access(output.c_str(), F_OK) == 0) {
        std::fprintf(stderr, "halvik: '%s' exists (--force replaces it)\n", output.c_str());
        return 2;
    }
    RecordReading reading = ReadRecordFile(AT_FDCWD, record);
    if (!reading.record) {
        std::fprintf(stderr, "halvik: cannot read the record '%s': %s\n", record.c_str(), reading.problem.c_str());
        return 2;
    }
    std::size_t slash = record.rfind('/');
    std::string error;
    std::string pdf = ReportPdf(*reading.record, slash == std::string::npos ? record : record.substr(slash + 1), error);
    if (pdf.empty()) {
        std::fprintf(stderr, "halvik: cannot make the report: %s\n", error.c_str());
        return 2;
    }
    if (!WriteWholeFile(output, pdf, force, error)) {
        std::fprintf(stderr, "halvik: cannot write '%s': %s\n", output.c_str(), error.c_str());
        return 2;
    }
    return 0;
}

} // namespace halvik
