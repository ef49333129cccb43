#pragma once
// halvik's command line: without options the test as it always was, nothing stored;
// `--record DIR [--participant CODE]` keeps a record of the test; `--summary DIR [-o FILE]`
// and `--report RECORD -o FILE [--force]` work on records without a window; `--help` and
// `--version`. Read before any window exists, so that a mistake is told at once.
#include "halvik/record/record_folder.h"

#include <memory>
#include <string>

namespace halvik {

struct CommandLine {
    // False: the program ends at once with `status` after writing `out` to stdout and
    // `err` (one line) to stderr: 0 for --help and --version, 2 for a mistake.
    bool run = false;
    int status = 0;
    std::string out, err;
    // With --record: the folder, held open, and the participant's code (made up as
    // "anon-" and six random letters when none was given).
    std::unique_ptr<RecordFolder> folder;
    std::string participant;
    // --summary and --report instead of the test, with -o's file and --force.
    enum class Command { Test, Summary, Report } command = Command::Test;
    std::string summary, report, output;
    bool force = false;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

// The program's version, as --version and the record give it.
const char* ProgramVersion();

} // namespace halvik
