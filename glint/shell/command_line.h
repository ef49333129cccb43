#pragma once
// glint's command line, read before any window exists: --help and --version are
// answered, any other option is refused; words that are not options are ignored.
#include <string>

struct CommandLine {
    // False: the program ends at once with `status` after writing `out` to stdout and
    // `err` (one line) to stderr: 0 for --help and --version, 2 for an unknown option.
    bool run = true;
    int status = 0;
    std::string out, err;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);
