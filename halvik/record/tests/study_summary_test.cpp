// The study's table from a folder of record fixtures against the table expected, the
// records that cannot be read named with their reasons, and the file written whole.
#include "halvik/record/output_file.h"
#include "halvik/record/study_summary.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads a file whole, as bytes; a missing file gives an empty string.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StudySummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "halvik-study-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    // The folder's names, each followed by a blank, in the order the directory gives them.
    std::string Listing()
    {
        std::string names;
        for (const auto& e : fs::directory_iterator(dir)) names += e.path().filename().string() + " ";
        return names;
    }
    fs::path dir;
};

TEST_F(StudySummaryTest, EveryReadableRecordIsARowByStartAndTheOthersAreNamedWithTheirReason)
{
    // The fixtures folder holds five good records and four bad files; the table is compared with
    // study-summary.csv, kept beside that folder.
    halvik::StudyReading study = halvik::ReadStudy(STUDY_FIXTURES);
    EXPECT_EQ(study.error, "");
    EXPECT_EQ(halvik::SummaryCsv(study.entries), Read(fs::path(STUDY_FIXTURES).parent_path() / "study-summary.csv"));
    // Problems come in file-name order, each as the name, a colon and the reader's reason.
    const std::vector<std::string> problems{
        "cut-short.json: cut short (it ends inside the record, line 19)",
        "damaged.json: damaged (line 6: a member's name is not a string)",
        "newer.json: a newer record format (2) than this halvik reads (1)",
        "settings.json: not a halvik record (JSON of another kind)",
    };
    EXPECT_EQ(study.problems, problems);
}

TEST_F(StudySummaryTest, AnEmptyFolderGivesTheHeaderAloneAndOnlyItsJsonFilesAreRead)
{
    // A folder named like a record is not read as one and is reported as not a regular file, while
    // the hidden .json and the .txt are passed over without a word.
    fs::create_directory(dir / "sub.json");
    std::ofstream(dir / ".hidden.json") << "{";
    std::ofstream(dir / "notes.txt") << "{";
    halvik::StudyReading study = halvik::ReadStudy(dir.string());
    EXPECT_EQ(study.problems, std::vector<std::string>{"sub.json: not a regular file"});
    EXPECT_EQ(halvik::SummaryCsv(study.entries),
              "participant,started,ended,status,age,time_used_s,correct,adjusted_score,band,i1,i2,i3,i4,i5,i6,i7,i8,"
              "i9,i10,i11,i12,i13,i14,i15,file\n");
    // A missing folder fills error instead of problems.
    EXPECT_EQ(halvik::ReadStudy((dir / "missing").string()).error, "No such file or directory");
}

TEST_F(StudySummaryTest, TheReadingChangesNothingInTheFolder)
{
    // fs::copy of a folder copies only its top-level files.
    fs::copy(STUDY_FIXTURES, dir);
    ::chmod(dir.c_str(), 0555); // also readable where nothing can be made
    const std::string before = Listing();
    struct stat st;
    // The folder's modification time, compared to the nanosecond, changes whenever an entry is
    // made or removed in it, even one removed again.
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    halvik::StudyReading study = halvik::ReadStudy(dir.string());
    EXPECT_EQ(study.entries.size(), 5u);
    struct stat after;
    ASSERT_EQ(::stat(dir.c_str(), &after), 0);
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(after.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
    ::chmod(dir.c_str(), 0700);
}

TEST_F(StudySummaryTest, AnOutputFileIsWrittenWholeOrNotAtAllAndReplacedOnlyWhenAsked)
{
    const std::string path = (dir / "out.csv").string();
    std::string error;
    // false forbids replacing: the first write makes the file, and the second is refused with the
    // text for EEXIST and leaves the first content.
    ASSERT_TRUE(halvik::WriteWholeFile(path, "first\n", false, error)) << error;
    EXPECT_EQ(Read(path), "first\n");
    EXPECT_FALSE(halvik::WriteWholeFile(path, "second\n", false, error));
    EXPECT_EQ(error, "File exists");
    EXPECT_EQ(Read(path), "first\n");
    ASSERT_TRUE(halvik::WriteWholeFile(path, "second\n", true, error)) << error;
    EXPECT_EQ(Read(path), "second\n");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // A replaced file also comes out with mode 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_FALSE(halvik::WriteWholeFile((dir / "missing/out.csv").string(), "x", true, error));
    EXPECT_EQ(error, "No such file or directory");

    // A disk that fills up in the middle: a limit on the size of files written.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{}, small{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Files are capped at 1000 bytes, so a 5000-byte table cannot be written whole, either when
    // replacing out.csv or when making new.csv.
    small.rlim_cur = 1000;
    small.rlim_max = old.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &small);
    bool written = halvik::WriteWholeFile(path, std::string(5000, 'x'), true, error);
    bool fresh = halvik::WriteWholeFile((dir / "new.csv").string(), std::string(5000, 'x'), false, error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Read(path), "second\n") << "the old file stays";
    // Neither a half-written new.csv nor any copy for the replace is left.
    EXPECT_EQ(Listing(), "out.csv ") << "nothing else is left";
}

} // namespace
