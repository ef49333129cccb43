// The record's files: made with mode 0600 under the first free name, never over anything
// that exists, replaced whole, leaving nothing else in the folder; the writer's last texts
// are the ones that stay.
#include "halvik/record/record_folder.h"
#include "halvik/record/record_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temp folder opened as a RecordFolder; every record is made under the stem
// P-20260305-140709 with a .csv and a .json file.
class RecordFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "halvik-folder-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::string error;
        folder = halvik::RecordFolder::Open(dir.string(), error);
        ASSERT_TRUE(folder) << error;
    }
    void TearDown() override
    {
        // Permissions are restored first because a test may leave the folder read-only, which
        // would stop remove_all.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    std::string Read(const std::string& name)
    {
        std::ifstream in(dir / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Plant(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    unsigned Mode(const std::string& name)
    {
        // lstat reads a link itself, not its target; only the permission bits, 07777, are kept.
        struct stat st {};
        ::lstat((dir / name).c_str(), &st);
        return st.st_mode & 07777;
    }
    // The folder's names, sorted, joined by blanks.
    std::string Names()
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        std::string out;
        for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
        return out;
    }
    std::string Create(const char* csv = "c", const char* json = "j")
    {
        return folder->CreateNew("P-20260305-140709", {{".csv", csv}, {".json", json}});
    }
    fs::path dir;
    std::unique_ptr<halvik::RecordFolder> folder;
};

TEST_F(RecordFolderTest, NewFilesTakeTheFirstFreeNameAndReplaceNothing)
{
    // umask 0 shows that the 0600 comes from the folder code itself, not from a umask that hides
    // the group and other bits.
    mode_t old = ::umask(0);
    EXPECT_EQ(Create("c1", "j1"), "P-20260305-140709");
    ::umask(old);
    EXPECT_EQ(Mode("P-20260305-140709.csv"), 0600u);
    EXPECT_EQ(Mode("P-20260305-140709.json"), 0600u);
    EXPECT_EQ(Read("P-20260305-140709.csv"), "c1");

    // Either file of a name makes it taken; so does a link, which is not followed.
    Plant("P-20260305-140709-2.json", "someone's");
    // A dangling link: were it followed, writing through it would make elsewhere, which the last
    // check rules out.
    fs::create_symlink(dir / "elsewhere", dir / "P-20260305-140709-3.csv");
    // Names go stem, stem-2, stem-3 and so on: stem is taken by the first call, -2 and -3 by the
    // planted files, so -4 is the first free.
    EXPECT_EQ(Create("c4", "j4"), "P-20260305-140709-4");
    EXPECT_EQ(Names(), "P-20260305-140709-2.json P-20260305-140709-3.csv P-20260305-140709-4.csv "
                       "P-20260305-140709-4.json P-20260305-140709.csv P-20260305-140709.json");
    EXPECT_EQ(Read("P-20260305-140709-2.json"), "someone's");
    EXPECT_EQ(Read("P-20260305-140709.csv"), "c1");
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

TEST_F(RecordFolderTest, AReplacementIsWholeKeepsTheModeAndLeavesNoOtherFile)
{
    ASSERT_EQ(Create(), "P-20260305-140709");
    // A hidden file named after the record with .new added is planted before the replaces, and
    // must come out of them unchanged.
    Plant(".P-20260305-140709.csv.new", "left by a crash");
    EXPECT_TRUE(folder->Replace("P-20260305-140709.csv", "item,answer\n1,ZÁT\n"));
    EXPECT_TRUE(folder->Replace("P-20260305-140709.json", "{}\n"));
    EXPECT_TRUE(folder->Sync());
    EXPECT_EQ(Read("P-20260305-140709.csv"), "item,answer\n1,ZÁT\n");
    EXPECT_EQ(Read("P-20260305-140709.json"), "{}\n");
    EXPECT_EQ(Mode("P-20260305-140709.csv"), 0600u);
    EXPECT_EQ(Read(".P-20260305-140709.csv.new"), "left by a crash") << "not ours to replace";
    EXPECT_EQ(Names(), ".P-20260305-140709.csv.new P-20260305-140709.csv P-20260305-140709.json");
}

TEST_F(RecordFolderTest, AFailedWriteLeavesTheOldContentsAndNoHalfFiles)
{
    ASSERT_EQ(Create("old", "old"), "P-20260305-140709");
    fs::create_directory(dir / "in-the-way");
    // Replacing a directory fails and sets errno to EISDIR.
    EXPECT_FALSE(folder->Replace("in-the-way", "new"));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(Names(), "P-20260305-140709.csv P-20260305-140709.json in-the-way") << "the new copy is gone";

    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    // With the folder read-only, neither a replace nor a new record can be made: Replace fails
    // with EACCES, CreateNew returns an empty name, and the old contents stay.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(folder->Replace("P-20260305-140709.csv", "new"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(Create(), "");
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(Read("P-20260305-140709.csv"), "old");
    EXPECT_EQ(Names(), "P-20260305-140709.csv P-20260305-140709.json in-the-way");
}

TEST_F(RecordFolderTest, TheWriterEndsWithTheLastTextsHandedOverAlsoWhenStoppedAtOnce)
{
    ASSERT_EQ(Create(), "P-20260305-140709");
    {
        // The writer is destroyed at the end of the block; the checks after it show that
        // destruction still writes the last texts of the second batch of 50.
        halvik::RecordWriter writer(*folder);
        for (int n = 1; n <= 50; ++n)
            writer.Write("P-20260305-140709", "c" + std::to_string(n), "j" + std::to_string(n));
        // Flush returns only once the last texts handed over, j50, are in the file.
        writer.Flush();
        EXPECT_EQ(Read("P-20260305-140709.json"), "j50");
        for (int n = 51; n <= 100; ++n)
            writer.Write("P-20260305-140709", "c" + std::to_string(n), "j" + std::to_string(n));
    }
    // The files hold the texts of the last Write, not any earlier one.
    EXPECT_EQ(Read("P-20260305-140709.csv"), "c100");
    EXPECT_EQ(Read("P-20260305-140709.json"), "j100");
    // Nothing but the record's two files is left.
    EXPECT_EQ(Names(), "P-20260305-140709.csv P-20260305-140709.json");
}

} // namespace
