/*
 * Tests the file that keeps font face lookup answers between runs. Answers written with a
 * fingerprint come back only when read with that same fingerprint. An answer whose face file has
 * changed or gone is dropped, and a damaged file reads as empty. Each fixture test gets a folder
 * of its own holding one face file and two answers, one that found the face and one that found
 * nothing. The last test checks that a real lookup, once released, leaves its answer in the file
 * the next run reads.
 */
#include "gfx/face_cache.h"
#include "gfx/font_match.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace gfx {
namespace {

namespace fs = std::filesystem;

class FaceCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named for the test so tests never share files, and it is removed first so
        // files left by an earlier run count for nothing.
        dir =
            fs::path(TEST_OUTPUT_DIR) / "face_cache" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir / "fonts/truetype");
        face_path = dir / "fonts/truetype/Face.ttf";
        write(face_path, "a face");
        face.path = face_path.string();
        face.family = "Face Sans";
        face.weight = 700;
        answers[{"Face Sans", 700, false, true}] = face;
        // A lookup that found no face is an answer too: it must come back as an empty value, not
        // go missing.
        answers[{"Nowhere", 400, true, false}] = std::nullopt;
    }

    // The stream truncates, so the file holds only `text` afterwards.
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

    fs::path dir, face_path;
    FaceFile face;
    FaceAnswers answers;
};

TEST_F(FaceCache, AnswersComeBackOnlyForTheirFingerprint)
{
    const fs::path file = dir / "cache/faces";
    ASSERT_TRUE(WriteFaceAnswers(file, "f1", answers));

    const FaceAnswers back = ReadFaceAnswers(file, "f1");
    // Two answers, the empty one included.
    ASSERT_EQ(back.size(), 2u);
    const auto& found = back.at({"Face Sans", 700, false, true});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, face.path);
    EXPECT_EQ(found->family, "Face Sans");
    EXPECT_EQ(found->weight, 700);
    EXPECT_FALSE(back.at({"Nowhere", 400, true, false}));

    // Another fingerprint, or no file at all, gives no answers rather than a failure.
    EXPECT_TRUE(ReadFaceAnswers(file, "f2").empty());
    EXPECT_TRUE(ReadFaceAnswers(dir / "missing", "f1").empty());
}

TEST_F(FaceCache, AFaceFileChangedOrGoneIsFoundAnew)
{
    const fs::path file = dir / "faces";
    ASSERT_TRUE(WriteFaceAnswers(file, "f", answers));
    // Only the answer naming this file is dropped; the empty answer names no file and stays.
    write(face_path, "another, longer face");
    FaceAnswers back = ReadFaceAnswers(file, "f");
    EXPECT_EQ(back.count({"Face Sans", 700, false, true}), 0u);
    EXPECT_EQ(back.count({"Nowhere", 400, true, false}), 1u);

    ASSERT_TRUE(WriteFaceAnswers(file, "f", answers));
    fs::remove(face_path);
    back = ReadFaceAnswers(file, "f");
    EXPECT_EQ(back.count({"Face Sans", 700, false, true}), 0u);
    // Nor is a face gone by the time of writing kept.
    ASSERT_TRUE(WriteFaceAnswers(file, "f", answers));
    EXPECT_EQ(ReadFaceAnswers(file, "f").size(), 1u);
}

TEST_F(FaceCache, DamagedFilesGiveNoAnswers)
{
    const fs::path file = dir / "faces";
    ASSERT_TRUE(WriteFaceAnswers(file, "f", answers));
    std::string good;
    // The first line is the header, so most damaged texts below keep a good header and break only
    // an answer line: a word for the weight, a field too few, 2 for a flag, a field too few or a
    // word in the face's fields.
    std::getline(std::ifstream(file), good);
    const std::string damaged[] = {
        "",
        "faces 1",
        "faces 2 f\nFace Sans\t700\t0\t1\t-\n",
        good + "\nFace Sans\tbold\t0\t1\t-\n",
        good + "\nFace Sans\t700\t0\t1\n",
        good + "\nFace Sans\t700\t2\t1\t-\n",
        good + "\nFace Sans\t700\t0\t1\t" + face.path + "\t0\tFace Sans\t700\t0\t6\n",
        good + "\nFace Sans\t700\t0\t1\t" + face.path + "\tx\tFace Sans\t700\t0\t6\t1\n",
    };
    for (const std::string& text : damaged) {
        write(file, text);
        // One broken line empties the whole file, not just that line.
        EXPECT_TRUE(ReadFaceAnswers(file, "f").empty()) << text;
    }
}

TEST_F(FaceCache, NamesThatWouldBreakTheLinesAreNotKept)
{
    // A tab or newline in a name would split fields or lines, so these two are left out and the
    // other two still come back.
    answers[{"Two\tFields", 400, false, false}] = std::nullopt;
    answers[{"Two\nLines", 400, false, false}] = std::nullopt;
    const fs::path file = dir / "faces";
    ASSERT_TRUE(WriteFaceAnswers(file, "f", answers));
    EXPECT_EQ(ReadFaceAnswers(file, "f").size(), 2u);
}

TEST_F(FaceCache, TheFingerprintFollowsFontFoldersAndSettings)
{
    const fs::path fonts = dir / "fonts", conf = dir / "fonts.conf";
    // The settings file does not exist yet; equal inputs must give equal fingerprints.
    const std::string before = FontsFingerprint({fonts}, {conf});
    EXPECT_EQ(FontsFingerprint({fonts}, {conf}), before);

    // A folder's time moves when a font is added to it; whole seconds are all some file
    // systems keep, so the change is made a second later.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    write(fonts / "truetype/New.ttf", "new");
    const std::string added = FontsFingerprint({fonts}, {conf});
    EXPECT_NE(added, before);

    // Creating the settings file changes the fingerprint too.
    write(conf, "<fontconfig/>");
    EXPECT_NE(FontsFingerprint({fonts}, {conf}), added);
}

// What a run finds is kept where the next run looks, once the lookup is let go.
TEST(FaceAnswersFile, FoundFacesAreKeptForTheNextRun)
{
    FontRequest serif;
    serif.face = "Times New Roman";
    ASSERT_TRUE(match_face(serif));
    // Releasing the lookup is what writes its answers to the file.
    release_font_lookup();
    const fs::path file = FaceAnswersFile();
    ASSERT_FALSE(file.empty());
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A match for "Times New Roman" is expected to be saved under Liberation Serif, weight 400.
    EXPECT_NE(text.find("Liberation Serif\t400\t0\t1\t"), std::string::npos) << text;
}

} // namespace
} // namespace gfx
