// The command line as a table of good and bad lines, with the status and the one line
// each gives; none of them needs a display.
#include "halvik/record/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder under the temp directory holding an empty folder, one the owner
// may only read and enter, and a plain file, so lines can name real paths of each kind.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "halvik-cli-XXXXXX").string();
        // mkdtemp fills the six Xs in place and makes the folder; pattern.data() is writable since
        // C++17, so the made name is read back from pattern.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directory(dir / "folder");
        fs::create_directory(dir / "read-only");
        // Read and execute only: the folder can be listed and entered, but no file can be made in
        // it by a user other than root.
        fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
        std::ofstream(dir / "file") << "x";
    }
    void TearDown() override
    {
        // Write permission is given back first, since remove_all cannot delete entries inside a
        // folder without it.
        fs::permissions(dir / "read-only", fs::perms::owner_all);
        fs::remove_all(dir);
    }
    // Builds argv with the program name first; an argument starting with @, or with --record=@,
    // has the rest resolved against the test's folder.
    halvik::CommandLine Read(std::vector<std::string> args)
    {
        std::vector<const char*> argv{"halvik"};
        for (std::string& a : args) {
            if (a.starts_with("@")) a = (dir / a.substr(1)).string(); // a path in the test's folder
            // substr(10) skips the ten characters of --record=@.
            if (a.starts_with("--record=@")) a = "--record=" + (dir / a.substr(10)).string();
        }
        // Pointers are taken only after the loop above has finished changing the strings, and args
        // is not resized after that, so they stay valid for the call.
        for (const std::string& a : args) argv.push_back(a.c_str());
        return halvik::ReadCommandLine(int(argv.size()), argv.data());
    }
    fs::path dir;
};

TEST_F(CommandLineTest, GoodLinesRunOrAnswerBadOnesEndWithOneLineAndStatus2)
{
    struct Case {
        std::vector<std::string> args;
        int status;       // -1: the program runs
        std::string line; // of stderr, or the first of stdout for status 0
    };
    std::string dirText = dir.string();
    // The cases cover lines that start a test run or a command, lines answered with help or
    // version, and every refusal the reader gives.
    const std::vector<Case> cases{
        {{}, -1, ""},
        {{"--record", "@folder"}, -1, ""},
        {{"--record=@folder", "--participant=P-017"}, -1, ""},
        {{"--participant", "abcdefghijklmnopqrstuvwxyz_-0123", "--record", "@folder"}, -1, ""},
        {{"--help"}, 0, "Usage: halvik [--record DIR [--participant CODE]]"},
        {{"--record", "@missing", "--help"}, 0, "Usage: halvik [--record DIR [--participant CODE]]"},
        {{"--version"}, 0, "halvik 1.2"},
        {{"--record"}, 2, "halvik: --record needs a folder"},
        {{"--record="}, 2, "halvik: --record needs a folder"},
        {{"--record", "@missing"},
         2,
         "halvik: cannot keep the record in '" + dirText + "/missing': No such file or directory"},
        {{"--record", "@file"}, 2, "halvik: cannot keep the record in '" + dirText + "/file': Not a directory"},
        {{"--record", "/proc"}, 2, "halvik: cannot keep the record in '/proc': no file can be made in it ("},
        {{"--participant", "P1"}, 2, "halvik: --participant needs --record"},
        {{"--record", "@folder", "--participant"}, 2, "halvik: --participant needs a code"},
        {{"--record", "@folder", "--participant", "abcdefghijklmnopqrstuvwxyz_-01234"},
         2,
         "halvik: the participant's code 'abcdefghijklmnopqrstuvwxyz_-01234' is not 1 to 32 letters, digits, '-' "
         "and '_'"},
        {{"--record", "@folder", "--participant", "../up"},
         2,
         "halvik: the participant's code '../up' is not 1 to 32 letters, digits, '-' and '_'"},
        {{"--record", "@folder", "--participant", "žák"},
         2,
         "halvik: the participant's code 'žák' is not 1 to 32 letters, digits, '-' and '_'"},
        {{"--record", "@folder", "--participant", "a b\n"},
         2,
         "halvik: the participant's code 'a b?' is not 1 to 32 letters, digits, '-' and '_'"},
        {{"--record", "@folder", "--record", "@folder"}, 2, "halvik: --record is given twice"},
        {{"--fullscreen"}, 2, "halvik: unknown option '--fullscreen' (see halvik --help)"},
        {{"-h"}, 2, "halvik: unknown option '-h' (see halvik --help)"},
        {{"--bogus", "--help"}, 2, "halvik: unknown option '--bogus' (see halvik --help)"},
        {{"--record", "@folder", "extra"}, 2, "halvik: unexpected argument 'extra' (see halvik --help)"},
        {{"--summary", "@folder"}, -1, ""},
        {{"--summary", "@folder", "-o", "t.csv"}, -1, ""},
        {{"--report", "r.json", "-o", "r.pdf", "--force"}, -1, ""},
        {{"--summary"}, 2, "halvik: --summary needs a folder"},
        {{"--summary", "@folder", "--record", "@folder"}, 2, "halvik: only one of --record, --summary and --report"},
        {{"--summary", "@folder", "--report", "r.json"}, 2, "halvik: only one of --record, --summary and --report"},
        {{"--summary", "@folder", "--participant", "P1"}, 2, "halvik: --participant needs --record"},
        {{"--summary", "@folder", "--force"}, 2, "halvik: --force needs --report"},
        {{"--summary", "@folder", "-o"}, 2, "halvik: -o needs a file"},
        {{"-o", "t.csv"}, 2, "halvik: -o needs --summary or --report"},
        {{"--report", "r.json"}, 2, "halvik: --report needs -o FILE.pdf"},
        {{"--report", "", "-o", "r.pdf"}, 2, "halvik: --report needs a record"},
        {{"--report", "r.json", "-o", "r.pdf", "--force", "--force"}, 2, "halvik: --force is given twice"},
    };
    for (const Case& c : cases) {
        halvik::CommandLine line = Read(c.args);
        // A label of the first two arguments, as given before @ is resolved, shown with any
        // failing check, e.g. "--record @folder".
        std::string what = c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        // run is true exactly for the cases marked -1.
        EXPECT_EQ(line.run, c.status < 0) << what;
        if (c.status < 0) {
            // A line that runs prints nothing.
            EXPECT_EQ(line.err + line.out, "") << what;
            continue;
        }
        EXPECT_EQ(line.status, c.status) << what;
        // Status 0 answers on stdout, status 2 on stderr.
        const std::string& text = c.status == 0 ? line.out : line.err;
        // Only a prefix is compared, so the /proc case leaves open the reason inside its
        // parentheses.
        EXPECT_EQ(text.substr(0, c.line.size()), c.line) << what;
        if (c.status == 2) {
            // A refusal is exactly one line on stderr and nothing on stdout.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << what << ": one line";
            EXPECT_EQ(line.out, "") << what;
        }
        // Answered or refused lines hold no folder.
        EXPECT_FALSE(line.folder) << what;
    }
}

// Root may write into it: the line is then a good one (the table's /proc is refused to all).
TEST_F(CommandLineTest, AFolderTheUserCannotWriteIsRefused)
{
    // Root passes the permission check, so the refusal can only be seen as another user.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    halvik::CommandLine line = Read({"--record", "@read-only"});
    EXPECT_EQ(line.status, 2);
    EXPECT_EQ(line.err, "halvik: cannot keep the record in '" + (dir / "read-only").string() +
                            "': no file can be made in it (Permission denied)\n");
}

TEST_F(CommandLineTest, TheCommandsOnRecordsCarryTheirFolderRecordAndFile)
{
    using Command = halvik::CommandLine::Command;
    halvik::CommandLine summary = Read({"--summary", "study", "-o", "study.csv"});
    EXPECT_EQ(summary.command, Command::Summary);
    EXPECT_EQ(summary.summary, "study");
    EXPECT_EQ(summary.output, "study.csv");
    // With no -o the output is empty; RunSummary writes to stdout when given an empty output.
    EXPECT_EQ(Read({"--summary=study"}).output, "") << "stdout";
    // -o may come before the command it belongs to.
    halvik::CommandLine report = Read({"-o", "r.pdf", "--report", "r.json"});
    EXPECT_EQ(report.command, Command::Report);
    EXPECT_EQ(report.report, "r.json");
    EXPECT_EQ(report.output, "r.pdf");
    EXPECT_FALSE(report.force);
    EXPECT_TRUE(Read({"--report", "r.json", "--force", "-o", "r.pdf"}).force);
    // No arguments at all mean the test itself.
    EXPECT_EQ(Read({}).command, Command::Test);
}

TEST_F(CommandLineTest, AGoodFolderIsHeldOpenWithNothingLeftInItAndACodeIsMadeUpWhenNoneIsGiven)
{
    halvik::CommandLine line = Read({"--record", "@folder"});
    ASSERT_TRUE(line.folder);
    // A good folder comes back open in line.folder, with its path as given.
    EXPECT_EQ(line.folder->path(), (dir / "folder").string());
    EXPECT_TRUE(fs::is_empty(dir / "folder")) << "the check leaves no file behind";
    std::string first = line.participant;
    // The made-up code is anon- followed by six lower-case letters.
    EXPECT_TRUE(std::regex_match(first, std::regex("anon-[a-z]{6}"))) << first;
    EXPECT_NE(Read({"--record", "@folder"}).participant, first) << "one code per run";
    // A given code is kept as written.
    EXPECT_EQ(Read({"--record", "@folder", "--participant", "P-017"}).participant, "P-017");
}

} // namespace
