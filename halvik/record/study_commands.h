#pragma once
// The commands that work on records instead of running the test; each returns the
// program's exit status and tells what went wrong on stderr, one line a problem.
#include <string>

namespace halvik {

// `--summary DIR [-o FILE]`: the study's table on stdout, or written whole to `output`.
// 0; 1 when some records could not be read (each named with its reason, the others in the
// table); 2 when the folder cannot be read or the table not written.
int RunSummary(const std::string& folder, const std::string& output);

// `--report RECORD -o FILE [--force]`: the record's one-page PDF report. 0; 2 when the
// record cannot be read, the file exists and `force` is not given, or it cannot be
// written.
int RunReport(const std::string& record, const std::string& output, bool force);

} // namespace halvik
