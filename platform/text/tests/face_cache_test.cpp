// The kept answers of the font lookup: read back as kept, set aside when anything they came from changes.
#include "text/face_cache.h"
#include "text/font_match.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace text {
namespace {

namespace fs = std::filesystem;

// A fresh folder with one small face file, and two kept answers: one pointing at that file and one
// recording that nothing was found.
class FaceCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = FreshTestFolder("face_cache");
        fs::create_directories(dir / "fonts/truetype");
        face_path = dir / "fonts/truetype/Face.ttf";
        write(face_path, "a face");
        face.path = face_path.string();
        face.family = "Face Sans";
        face.weight = 700;
        // The file holds a few plain bytes; only whether it changes or disappears matters to these
        // tests.
        answers[{"Face Sans", 700, false, true}] = face;
        // A found-nothing answer has no file behind it, so no face file change can set it aside.
        answers[{"Nowhere", 400, true, false}] = std::nullopt;
    }

    // Truncates before writing, so rewriting with longer text also changes the size.
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

    fs::path dir, face_path;
    FaceFile face;
    FaceAnswers answers;
};

TEST_F(FaceCache, AnswersComeBackAsTheyWereKept)
{
    const fs::path file = dir / "cache/faces";
    // The watched folders and the named variable are kept with the answers; a later change to
    // either empties the whole result.
    ASSERT_TRUE(write_face_answers(file, font_folders({dir / "fonts"}), {"FACE_CACHE_TEST"}, answers));

    const FaceAnswers back = read_face_answers(file);
    ASSERT_EQ(back.size(), 2u);
    const auto& found = back.at({"Face Sans", 700, false, true});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, face.path);
    EXPECT_EQ(found->family, "Face Sans");
    EXPECT_EQ(found->weight, 700);
    EXPECT_FALSE(back.at({"Nowhere", 400, true, false}));
    // A file that does not exist reads as no answers, not as an error.
    EXPECT_TRUE(read_face_answers(dir / "missing").empty());
}

TEST_F(FaceCache, AFaceFileChangedOrGoneIsFoundAnew)
{
    const fs::path file = dir / "faces";
    // Empty folder and variable lists: only the face file itself is checked here.
    ASSERT_TRUE(write_face_answers(file, {}, {}, answers));
    write(face_path, "another, longer face");
    FaceAnswers back = read_face_answers(file);
    // Only the answer whose face file changed is dropped; the found-nothing answer remains.
    EXPECT_EQ(back.count({"Face Sans", 700, false, true}), 0u);
    EXPECT_EQ(back.count({"Nowhere", 400, true, false}), 1u);

    ASSERT_TRUE(write_face_answers(file, {}, {}, answers));
    fs::remove(face_path);
    back = read_face_answers(file);
    EXPECT_EQ(back.count({"Face Sans", 700, false, true}), 0u);
    // Nor is a face gone by the time of writing kept.
    ASSERT_TRUE(write_face_answers(file, {}, {}, answers));
    EXPECT_EQ(read_face_answers(file).size(), 1u);
}

TEST_F(FaceCache, DamagedFilesGiveNoAnswers)
{
    const fs::path file = dir / "faces";
    ASSERT_TRUE(write_face_answers(file, {}, {}, answers));
    std::string good;
    std::getline(std::ifstream(file), good);
    // Each case is the good first line followed by one malformed line, or a first line the reader
    // does not accept: a word where a number stands, a missing or extra field, a flag of 2,
    // unexpected watch or env lines. Every one must give no answers at all rather than the lines
    // that did parse.
    const std::string damaged[] = {
        "",
        "faces 1\nFace Sans\t700\t0\t1\t-\n", // kept by other code
        good + "\nwatch\t/\n",
        good + "\nenv\tHOME\n",
        good + "\nFace Sans\tbold\t0\t1\t-\n",
        good + "\nFace Sans\t700\t0\t1\n",
        good + "\nFace Sans\t700\t2\t1\t-\n",
        good + "\nFace Sans\t700\t0\t1\t" + face.path + "\t0\tFace Sans\t700\t0\t6\n",
        good + "\nFace Sans\t700\t0\t1\t" + face.path + "\tx\tFace Sans\t700\t0\t6\t1\n",
    };
    for (const std::string& text : damaged) {
        write(file, text);
        EXPECT_TRUE(read_face_answers(file).empty()) << text;
    }
}

TEST_F(FaceCache, NamesThatWouldBreakTheLinesAreNotKept)
{
    answers[{"Two\tFields", 400, false, false}] = std::nullopt;
    answers[{"Two\nLines", 400, false, false}] = std::nullopt;
    const fs::path file = dir / "faces";
    ASSERT_TRUE(write_face_answers(file, {}, {}, answers));
    // A tab or newline in a family would split fields or lines, so those two entries are left out
    // while writing still succeeds and the fixture's two answers remain.
    EXPECT_EQ(read_face_answers(file).size(), 2u);
}

TEST_F(FaceCache, AChangedFontFolderSettingOrVariableSetsTheAnswersAside)
{
    const fs::path file = dir / "faces", conf = dir / "fonts.conf";
    const auto keep = [&] {
        ASSERT_TRUE(write_face_answers(file, font_folders({dir / "fonts"}), {"FACE_CACHE_TEST"}, answers));
        ASSERT_EQ(read_face_answers(file).size(), 2u);
    };
    // font_folders lists the root together with the folder inside it, so a change in either is
    // seen.
    const std::vector<fs::path> watched = font_folders({dir / "fonts"});
    EXPECT_EQ(watched.size(), 2u); // the root and truetype/

    // A folder's time moves when a font is added to it; whole seconds are all some file
    // systems keep, so the change is made a second later.
    keep();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    write(dir / "fonts/truetype/New.ttf", "new");
    // A file added to truetype/ moves that folder's time, which sets aside every answer, the
    // found-nothing one included.
    EXPECT_TRUE(read_face_answers(file).empty());

    keep();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    fs::create_directory(dir / "fonts/opentype");
    // A new folder under the root moves the root's time the same way.
    EXPECT_TRUE(read_face_answers(file).empty());

    // A watched entry can be a plain file: fonts.conf does not exist when the answers are written,
    // and its appearance counts as a change.
    ASSERT_TRUE(write_face_answers(file, {conf}, {}, answers));
    write(conf, "<fontconfig/>");
    EXPECT_TRUE(read_face_answers(file).empty());

    keep();
    ::setenv("FACE_CACHE_TEST", "elsewhere", 1);
    // The variable is compared by value: set where it was unset is a change, and unsetting it
    // again restores the answers since nothing else moved.
    EXPECT_TRUE(read_face_answers(file).empty());
    ::unsetenv("FACE_CACHE_TEST");
    EXPECT_EQ(read_face_answers(file).size(), 2u);
}

// What a run finds is kept where the next run looks, once the lookup is let go.
TEST(FaceAnswersFile, FoundFacesAreKeptForTheNextRun)
{
    // Uses the process-wide lookup and the real answers file, so it needs Liberation Serif
    // installed.
    FontRequest serif;
    serif.face = "Times New Roman";
    ASSERT_TRUE(match_face(serif));
    // The answers are written only when the lookup is released, so the file is read after this
    // call.
    release_font_lookup();
    const fs::path file = face_answers_file();
    ASSERT_FALSE(file.empty());
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Liberation Serif\t400\t0\t1\t"), std::string::npos) << text;
    // fontconfig's own library is watched with the folders: another version may choose otherwise.
    EXPECT_NE(text.find("/libfontconfig.so"), std::string::npos) << text;
}

} // namespace
} // namespace text
