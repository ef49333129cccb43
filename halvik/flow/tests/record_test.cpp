// The record of a test, fed by the flow on the virtual clock: the exact files of a whole
// test, of a time-out under a name already taken, and of a test that never ended.
#include "flow_fixture.h"

#include "halvik/record/test_record.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace halvik::testing;
using formstest::PumpFor;
using formstest::PumpUntilIdle;
using win32::testing::PressKey;
using win32::testing::TypeText;

namespace fs = std::filesystem;

// 2026-03-05 14:07:04 in Prague (13:07:04 UTC).
constexpr std::int64_t kFiveSecondsBeforeTheStart = 1772716024;

// Each test gets its own temporary record folder and a fixed time zone, so the file names and
// timestamps are the same on any machine.
class Record : public FlowTest {
protected:
    void SetUp() override
    {
        // Central European time without the time zone database, which a bare machine lacks.
        const char* tz = std::getenv("TZ");
        // The old TZ is kept so TearDown can restore it; hadTz tells an unset variable from an
        // empty one.
        savedTz = tz ? tz : "";
        hadTz = tz != nullptr;
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, so on success `pattern` holds
        // the new folder's path. A null result stops the test at once.
        std::string pattern = (fs::temp_directory_path() / "halvik-record-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        // The program goes before the record because its Stopl holds the record's raw pointer. The
        // folder is removed after both are gone, together with anything they wrote.
        program.reset();
        record.reset();
        fs::remove_all(dir);
        // Restores the earlier TZ, or removes it if there was none, and re-reads it with tzset.
        if (hadTz)
            ::setenv("TZ", savedTz.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // The program at its age entry, keeping a record for P-017; five seconds later the
    // age is typed and the test starts.
    void StartRecordedTest()
    {
        Start();
        std::string error;
        // The error text from Open is not checked here; the folder was just created.
        record = std::make_unique<halvik::TestRecord>(halvik::RecordFolder::Open(dir.string(), error), "P-017", "1.2");
        test().record = record.get();
        // The five seconds pumped from this time put the start at 14:07:09 local time, which is
        // the time in every file name below.
        host().set_unix_time(kFiveSecondsBeforeTheStart);
        PumpFor(5000);
        TypeAndEnter("25");
        // `start` is taken after the age entry, so At(ms) and the record's *_change_ms values
        // share the same zero.
        start = host().now_ms();
    }
    // Lets the clock run until `ms` after the start.
    void At(host::Millis ms) { PumpFor(start + ms - host().now_ms()); }
    void Type(const char* text)
    {
        // The pump lets each typed change be handled at the virtual time current when it was
        // typed.
        TypeText(text);
        PumpUntilIdle();
    }
    void AnswerWith(forms::Form& dialog, const char* button)
    {
        // Queues a click near the button's top-left corner for the next idle moment, which is when
        // the dialog shown next is waiting for input.
        host().when_idle([&dialog, button] {
            forms::CommandButton& b = dialog.command_button(button);
            win32::testing::Click(dialog.hwnd(), b.left() + 10, b.top() + 10);
        });
    }
    // A file once the record's writer has written everything so far.
    std::string Read(const std::string& name)
    {
        // The writer may lag behind the changes; after Flush the file holds everything so far.
        record->Flush();
        std::ifstream in(dir / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The folder's names, sorted, joined by blanks.
    std::string Names()
    {
        // The set sorts the names, so the result does not depend on the order of the directory
        // listing.
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        std::string out;
        for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
        return out;
    }
    fs::path dir;
    std::unique_ptr<halvik::TestRecord> record;
    host::Millis start = 0;
    std::string savedTz;
    bool hadTz = false;
};

// Answers typed, changed on a second visit, one left out; an item reached through the
// list; the result asked for after 20 seconds.
TEST_F(Record, AWholeTestGivesExactlyTheFilesExpected)
{
    // Item 1 gets three letters at 2, 3 and 4 s, so it has 3 changes, first 2000 and last 4000.
    // The ClickEntry at 12 s later makes its visits 2.
    StartRecordedTest();
    At(2000);
    Type("z");
    At(3000);
    Type("á");
    At(4000);
    Type("t");
    PressKey(VK_RETURN); // item 2
    At(7000);
    // All three letters come at 7000, so item 2's first and last change are both 7000.
    Type("tah");
    PressKey(VK_RETURN); // item 3
    At(8000);
    // "pir" makes 3 changes at 8000. The two Backspaces and "ír" at 12000 add 4 more, giving 7
    // changes, last 12000 and the answer PÍR.
    Type("pir");
    // Item 4 is shown once and never changed: visits 1, no times, 0 changes.
    PressKey(VK_RETURN); // item 4, left empty
    At(10000);
    // Returning to item 3 makes its visits 2.
    ClickButton("predchozi"); // back to item 3: its box is full, nothing selected
    PumpUntilIdle();
    At(12000);
    PressKey(VK_END);
    PressKey(VK_BACK, 2);
    Type("ír");
    // Item 1 is shown again without a change, so only its visits grow.
    ClickEntry(1); // item 1 again, its answer unchanged
    PumpUntilIdle();
    At(14000);
    // With the list at 8-15, entry 8 is item 15. "pa" at 14000 gives it 2 changes and 1 visit.
    stopl().scroll_bar("posunovatko").set_value(8);
    ClickEntry(8); // item 15
    PumpUntilIdle();
    Type("pa");
    PressKey(VK_RETURN); // nothing after item 15
    At(20000);
    // The click is queued first because the results question waits inside the ClickButton call
    // below.
    AnswerWith(dialogs().overeni, "Command1");
    ClickButton("cmdvysledky");
    PumpUntilIdle();
    // The exact files below depend on this result, so the test stops here if it differs.
    ASSERT_EQ(caption("vysledek"), "80 - 89") << "4 correct at 25";

    // There is one row per item, 1 to 15. An item never changed has empty times and 0 changes, and
    // an item never shown has 0 visits.
    const std::string csv = "item,answer,correct,first_change_ms,last_change_ms,changes,visits\n"
                            "1,ZÁT,1,2000,4000,3,2\n"
                            "2,TAH,1,7000,7000,3,1\n"
                            "3,PÍR,1,8000,12000,7,2\n"
                            "4,,0,,,0,1\n"
                            "5,,0,,,0,0\n"
                            "6,,0,,,0,0\n"
                            "7,,0,,,0,0\n"
                            "8,,0,,,0,0\n"
                            "9,,0,,,0,0\n"
                            "10,,0,,,0,0\n"
                            "11,,0,,,0,0\n"
                            "12,,0,,,0,0\n"
                            "13,,0,,,0,0\n"
                            "14,,0,,,0,0\n"
                            "15,PA,1,14000,14000,2,1\n";
    // "started" is the start at 14:07:09, and "ended" is 20 s later, which matches elapsed_ms
    // 20000.
    const std::string json = "{\n"
                             "  \"program\": \"halvik\",\n"
                             "  \"format\": 1,\n"
                             "  \"version\": \"1.2\",\n"
                             "  \"participant\": \"P-017\",\n"
                             "  \"age\": 25,\n"
                             "  \"started\": \"2026-03-05T14:07:09+01:00\",\n"
                             "  \"ended\": \"2026-03-05T14:07:29+01:00\",\n"
                             "  \"status\": \"finished\",\n"
                             "  \"elapsed_ms\": 20000,\n"
                             "  \"correct\": 4,\n"
                             "  \"result\": {\"band\": \"80 - 89\", \"share\": \"10,0%\", \"rating\": \"slabě "
                             "podprůměrná inteligence\", \"adjusted_score\": 4},\n"
                             "  \"items\": [\n"
                             "    {\"item\": 1, \"answer\": \"ZÁT\", \"correct\": 1, \"first_change_ms\": 2000, "
                             "\"last_change_ms\": 4000, \"changes\": 3, \"visits\": 2},\n"
                             "    {\"item\": 2, \"answer\": \"TAH\", \"correct\": 1, \"first_change_ms\": 7000, "
                             "\"last_change_ms\": 7000, \"changes\": 3, \"visits\": 1},\n"
                             "    {\"item\": 3, \"answer\": \"PÍR\", \"correct\": 1, \"first_change_ms\": 8000, "
                             "\"last_change_ms\": 12000, \"changes\": 7, \"visits\": 2},\n"
                             "    {\"item\": 4, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 1},\n"
                             "    {\"item\": 5, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 6, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 7, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 8, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 9, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 10, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 11, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 12, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 13, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 14, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                             "\"last_change_ms\": null, \"changes\": 0, \"visits\": 0},\n"
                             "    {\"item\": 15, \"answer\": \"PA\", \"correct\": 1, \"first_change_ms\": 14000, "
                             "\"last_change_ms\": 14000, \"changes\": 2, \"visits\": 1}\n"
                             "  ]\n"
                             "}\n";
    // Both files are named after the participant and the local date and time of the start.
    EXPECT_EQ(Names(), "P-017-20260305-140709.csv P-017-20260305-140709.json");
    EXPECT_EQ(Read("P-017-20260305-140709.csv"), csv);
    EXPECT_EQ(Read("P-017-20260305-140709.json"), json);

    // Quitting afterwards changes nothing: the test had ended.
    At(60000);
    // Interrupt after a finished test must leave the finished record as it was.
    record->Interrupt();
    EXPECT_EQ(Read("P-017-20260305-140709.json"), json);
}

TEST_F(Record, ATimeOutIsRecordedAtThe1201stTickUnderTheNextFreeName)
{
    // A file already holds the name this test would get.
    std::ofstream(dir / "P-017-20260305-140709.json") << "an earlier test";
    StartRecordedTest();
    At(1000);
    Type("zát");
    // Each time the time-up notice shows, its button is clicked once the program waits, so the
    // flow reaches the end.
    dialogs().upozorneni.on_activate([this] {
        host().when_idle([this] { win32::testing::Click(dialogs().upozorneni.hwnd(), 149 + 30, 72 + 12); });
    });
    // The time-out comes at tick 1201, and currentItem 16 shows the test has ended.
    At(1201 * 1000 + 500);
    ASSERT_EQ(state().currentItem, 16);

    // Only the .json name was taken, yet both files get the "-2" suffix, and the earlier file is
    // left alone.
    EXPECT_EQ(Names(), "P-017-20260305-140709-2.csv P-017-20260305-140709-2.json P-017-20260305-140709.json");
    EXPECT_EQ(Read("P-017-20260305-140709.json"), "an earlier test");
    // "ended" is 14:07:09 plus 1201 s, which is 14:27:10. One correct answer gives the band "70 -
    // 79".
    std::string json = Read("P-017-20260305-140709-2.json");
    // All three letters were typed at 1000, so the first and last change are both 1000.
    const std::string head = "{\n"
                             "  \"program\": \"halvik\",\n"
                             "  \"format\": 1,\n"
                             "  \"version\": \"1.2\",\n"
                             "  \"participant\": \"P-017\",\n"
                             "  \"age\": 25,\n"
                             "  \"started\": \"2026-03-05T14:07:09+01:00\",\n"
                             "  \"ended\": \"2026-03-05T14:27:10+01:00\",\n"
                             "  \"status\": \"time-out\",\n"
                             "  \"elapsed_ms\": 1201000,\n"
                             "  \"correct\": 1,\n"
                             "  \"result\": {\"band\": \"70 - 79\", \"share\": \"10,0%\", \"rating\": \"velmi "
                             "podprůměrná inteligence\", \"adjusted_score\": 1},\n"
                             "  \"items\": [\n"
                             "    {\"item\": 1, \"answer\": \"ZÁT\", \"correct\": 1, \"first_change_ms\": 1000, "
                             "\"last_change_ms\": 1000, \"changes\": 3, \"visits\": 1},\n";
    EXPECT_EQ(json.substr(0, head.size()), head);
}

// What a killed program leaves, and what an end of the program during the test writes.
TEST_F(Record, UntilTheTestEndsTheFilesSayInterruptedAndACleanEndAddsItsTime)
{
    StartRecordedTest();
    At(1500);
    Type("zát");
    PressKey(VK_RETURN);
    PumpUntilIdle();
    // While the test is running the file already says "interrupted", with null end, elapsed time
    // and result; this is what a killed program leaves.
    std::string json = Read("P-017-20260305-140709.json");
    EXPECT_NE(json.find("  \"ended\": null,\n  \"status\": \"interrupted\",\n  \"elapsed_ms\": null,\n"
                        "  \"correct\": 1,\n  \"result\": null,\n"),
              std::string::npos)
        << json;
    // Item 2 counts a visit as soon as Enter shows it, even with no answer.
    EXPECT_NE(json.find("{\"item\": 2, \"answer\": \"\", \"correct\": 0, \"first_change_ms\": null, "
                        "\"last_change_ms\": null, \"changes\": 0, \"visits\": 1}"),
              std::string::npos)
        << json;

    At(61500);
    // Interrupt during the test fills in the end time and elapsed_ms. 14:07:09 plus 61.5 s is
    // shown as 14:08:10, and the status stays "interrupted".
    record->Interrupt();
    json = Read("P-017-20260305-140709.json");
    EXPECT_NE(json.find("  \"ended\": \"2026-03-05T14:08:10+01:00\",\n  \"status\": \"interrupted\",\n"
                        "  \"elapsed_ms\": 61500,\n  \"correct\": 1,\n  \"result\": null,\n"),
              std::string::npos)
        << json;
    // The two files stand alone in the folder after the rewrite.
    EXPECT_EQ(Names(), "P-017-20260305-140709.csv P-017-20260305-140709.json") << "no file left beside them";
}

// The test goes on when the record cannot be written; the fault is told once, and the
// files catch up once they can be written again.
TEST_F(Record, AFileThatCannotBeWrittenIsToldOnceAndCatchesUpLater)
{
    StartRecordedTest();
    Type("z");
    // Flush makes sure the .csv exists before it is replaced by a directory of the same name.
    record->Flush();
    fs::remove(dir / "P-017-20260305-140709.csv");
    fs::create_directory(dir / "P-017-20260305-140709.csv"); // in the way of the new copy
    ::testing::internal::CaptureStderr();
    // Two more changes each try to write the .csv and fail, but only one message may follow.
    for (const char* letter : {"á", "t"}) {
        Type(letter);
        record->Flush();
    }
    std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "halvik: cannot write the record " + dir.string() + "/P-017-20260305-140709.csv: Is a directory\n");
    // The answer is still stored, so the test goes on as usual.
    EXPECT_EQ(state().answers[1], "ZÁT");

    // With the directory gone, the next write after Enter must carry all three changes, which all
    // came at 0 ms.
    fs::remove(dir / "P-017-20260305-140709.csv");
    PressKey(VK_RETURN);
    PumpUntilIdle();
    const std::string head = "item,answer,correct,first_change_ms,last_change_ms,changes,visits\n"
                             "1,ZÁT,1,0,0,3,1\n"
                             "2,,0,,,0,1\n";
    EXPECT_EQ(Read("P-017-20260305-140709.csv").substr(0, head.size()), head);
}

// A folder gone before the start: told, and the test is taken without a record.
TEST_F(Record, AFolderGoneBeforeTheStartIsToldAndTheTestGoesOn)
{
    // The folder is opened and then removed before the age is typed, so the record's first files
    // cannot be made.
    fs::path gone = dir / "gone";
    fs::create_directory(gone);
    Start();
    std::string error;
    record = std::make_unique<halvik::TestRecord>(halvik::RecordFolder::Open(gone.string(), error), "P-017", "1.2");
    test().record = record.get();
    fs::remove(gone);
    // The +5 gives the same 14:07:09 start without pumping the five seconds.
    host().set_unix_time(kFiveSecondsBeforeTheStart + 5);
    ::testing::internal::CaptureStderr();
    TypeAndEnter("25");
    Type("zát");
    // Only the .csv is named in the message, which appears once.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "halvik: cannot make the record " + gone.string() +
                                                            "/P-017-20260305-140709.csv: No such file or directory\n");
    EXPECT_EQ(state().currentItem, 1);
    EXPECT_EQ(state().answers[1], "ZÁT");
    // An empty name shows that no record file was made, while the test itself went on.
    EXPECT_EQ(record->name(), "");
}

} // namespace
