// The command line: the two questions answered, any other option refused in one line.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each case puts "glint" in argv[0] ahead of its words and checks all four fields. The cases cover
// the empty line, first-wins order, options that only resemble known ones, control bytes in the
// echo, plain words, a lone '-' and the "--" stop.
TEST(CommandLine, AnswersHelpAndVersionRefusesOtherOptionsIgnoresWords)
{
    struct Case {
        std::vector<const char*> args;
        bool run;
        int status;
        const char* out; // its first line
        const char* err;
    };
    // The version cases pass only while GLINT_VERSION is "1.2".
    const std::vector<Case> cases{
        {{}, true, 0, "", ""},
        {{"--help"}, false, 0, "Usage: glint [--help | --version]", ""},
        {{"--version"}, false, 0, "glint 1.2", ""},
        {{"--version", "--bogus"}, false, 0, "glint 1.2", ""},
        {{"--bogus"}, false, 2, "", "glint: unknown option '--bogus' (see glint --help)\n"},
        {{"-h"}, false, 2, "", "glint: unknown option '-h' (see glint --help)\n"},
        {{"--help=x"}, false, 2, "", "glint: unknown option '--help=x' (see glint --help)\n"},
        {{"--x\n\x1b[2J"}, false, 2, "", "glint: unknown option '--x??[2J' (see glint --help)\n"},
        {{"word", "-"}, true, 0, "", ""},
        {{"--", "--bogus"}, true, 0, "", ""},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"glint"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        CommandLine line = ReadCommandLine(int(argv.size()), argv.data());
        // The first word labels a failing case in the messages; the empty case shows as "(none)".
        std::string what = argv.size() > 1 ? argv[1] : "(none)";
        EXPECT_EQ(line.run, c.run) << what;
        EXPECT_EQ(line.status, c.status) << what;
        // Only the first line of stdout is compared, so the usage text can grow. For an empty out,
        // find gives npos and substr keeps the whole empty string.
        EXPECT_EQ(line.out.substr(0, line.out.find('\n')), c.out) << what;
        EXPECT_EQ(line.err, c.err) << what;
    }
}

} // namespace
