// The options read one by one as `--name value` or `--name=value`; the folder is checked
// by creating a file in it, which also holds for root and read-only file systems.
#include "halvik/record/command_line.h"

#include <random>
#include <string_view>

namespace halvik {

namespace {

// This text is returned as the output of --help; ReadCommandLine stops at that argument, so
// nothing after it is checked.
constexpr const char* kUsage = "Usage: halvik [--record DIR [--participant CODE]]\n"
                               "       halvik --summary DIR [-o FILE.csv]\n"
                               "       halvik --report RECORD.json -o FILE.pdf [--force]\n"
                               "A timed test of verbal reasoning, in Czech: fifteen word items in twenty minutes.\n"
                               "\n"
                               "  --record DIR         keep a record of the test in the folder DIR: the files\n"
                               "                       CODE-YYYYMMDD-HHMMSS.csv and .json, brought up to date at\n"
                               "                       every answer and every move between items\n"
                               "  --participant CODE   the participant's code in the record: 1 to 32 letters,\n"
                               "                       digits, '-' and '_' (without it one is made up, \"anon-\"\n"
                               "                       and six letters)\n"
                               "  --summary DIR        one CSV table of every record in DIR, a row per test\n"
                               "                       sorted by its start, on stdout or into FILE.csv\n"
                               "  --report RECORD     the one-page PDF report of a record (its .json file),\n"
                               "                       into FILE.pdf\n"
                               "  -o FILE              the file to write, whole or not at all\n"
                               "  --force              let --report replace a file that exists\n"
                               "  --help               show this help and exit\n"
                               "  --version            show the version and exit\n"
                               "\n"
                               "Without --record nothing of the test is stored. The record's fields: halvik(6).\n";

// An argument as it may be shown on one line of a terminal: control characters as "?".
std::string Shown(std::string_view text)
{
    // Each byte below 0x20 and DEL becomes '?', so a tab inside "a<tab>b" is shown as "a?b"; bytes
    // of 0x80 and up pass unchanged.
    std::string out;
    for (char c : text) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

// Only ASCII letters, digits, '-' and '_' pass, at a length of 1 to 32; an empty code fails.
bool ValidCode(std::string_view code)
{
    if (code.empty() || code.size() > 32) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

// Appends six draws from std::random_device, each a lowercase ASCII letter, to "anon-": eleven
// characters that always satisfy ValidCode.
std::string MadeUpCode()
{
    std::random_device source;
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string code = "anon-";
    for (int i = 0; i < 6; ++i) code += char(letter(source));
    return code;
}

// Returns a line with status 2 and a one-line message prefixed with "halvik: "; run is not set
// here.
CommandLine Refuse(std::string message)
{
    CommandLine line;
    line.status = 2;
    line.err = "halvik: " + message + "\n";
    return line;
}

} // namespace

const char* ProgramVersion() { return HALVIK_VERSION; }

CommandLine ReadCommandLine(int argc, const char* const* argv)
{
    const char* record = nullptr;
    const char* participant = nullptr;
    const char* summary = nullptr;
    const char* report = nullptr;
    const char* output = nullptr;
    bool force = false;
    // Arguments are read left to right and the first error returns at once, so only one message is
    // ever given.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // --help and --version win only when reached before any error: "--help --bogus" shows the
        // help, while "--bogus --help" is refused.
        if (arg == "--help") {
            CommandLine line;
            line.out = kUsage;
            return line;
        }
        if (arg == "--version") {
            CommandLine line;
            line.out = std::string("halvik ") + ProgramVersion() + "\n";
            return line;
        }
        if (arg == "--force") {
            if (force) return Refuse("--force is given twice");
            force = true;
            continue;
        }
        // The name is the text before the first '=', or the whole argument: "--record=dir" gives
        // "--record".
        std::string_view name = arg.substr(0, arg.find('='));
        const char** value = name == "--record"        ? &record
                             : name == "--participant" ? &participant
                             : name == "--summary"     ? &summary
                             : name == "--report"      ? &report
                             : name == "-o"            ? &output
                                                       : nullptr;
        // A flag written with '=' such as "--force=1" also ends here, since only the bare
        // "--force" is matched above.
        if (!value) {
            if (arg.starts_with("-")) return Refuse("unknown option '" + Shown(arg) + "' (see halvik --help)");
            return Refuse("unexpected argument '" + Shown(arg) + "' (see halvik --help)");
        }
        // A slot that is already set means the option came twice, even when the first value was
        // empty, because "" is still a non-null pointer.
        if (*value) return Refuse(std::string(name) + " is given twice");
        // The value is the rest after '=', else the next argument whatever it looks like
        // ("--record --force" takes "--force" as the folder), else empty; each value points into
        // argv.
        if (name.size() < arg.size())
            *value = argv[i] + name.size() + 1;
        else if (i + 1 < argc)
            *value = argv[++i];
        else
            *value = "";
    }

    CommandLine line;
    line.run = true;
    // The combination checks run only after every argument is read, so their order decides which
    // message a line with several faults gets.
    if (int(bool(record)) + int(bool(summary)) + int(bool(report)) > 1)
        return Refuse("only one of --record, --summary and --report can be given");
    if (participant && !record) return Refuse("--participant needs --record");
    if (output && !summary && !report) return Refuse("-o needs --summary or --report");
    if (output && !*output) return Refuse("-o needs a file");
    if (force && !report) return Refuse("--force needs --report");
    if (summary) {
        if (!*summary) return Refuse("--summary needs a folder");
        line.command = CommandLine::Command::Summary;
        line.summary = summary;
        line.output = output ? output : "";
        return line;
    }
    if (report) {
        if (!*report) return Refuse("--report needs a record");
        if (!output) return Refuse("--report needs -o FILE.pdf");
        line.command = CommandLine::Command::Report;
        line.report = report;
        line.output = output;
        line.force = force;
        return line;
    }
    if (!record) return line;
    if (!*record) return Refuse("--record needs a folder");
    if (participant && !*participant) return Refuse("--participant needs a code");
    // With no --participant the check is given a valid code, so only a code given on the line can
    // fail, and Shown never receives null.
    if (!ValidCode(participant ? participant : "x"))
        return Refuse("the participant's code '" + Shown(participant) +
                      "' is not 1 to 32 letters, digits, '-' and '_'");
    std::string error;
    // The folder is opened last, after every other check, so a refused command line creates no
    // file in it.
    line.folder = RecordFolder::Open(record, error);
    if (!line.folder) return Refuse("cannot keep the record in '" + Shown(record) + "': " + error);
    // A code is made up only once the folder has opened.
    line.participant = participant ? participant : MadeUpCode();
    return line;
}

} // namespace halvik
