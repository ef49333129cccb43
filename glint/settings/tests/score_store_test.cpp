// The stored score tables in the game's own process: reading damaged ones, results of
// two copies of the game, results that cannot be stored, scores too large for the score
// text, clearing; a game started set-group-id anyway.
#include "shell/tests/program_fixture.h"

#include "resources/resource_ids.h"
#include "settings/game_over.h"
#include "settings/not_stored.h"
#include "stores/registry_keys.h"
#include "settings/score_store.h"
#include "settings/score_table.h"
#include "win32/testing.h"
#include "win32/registry/tests/fake_group_ids.h"
#include "win32/registry/tests/plain_user.h"

#include "win32api/games_store.h"

#include <cstring>
#include <filesystem>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using win32::testing::PressKey;
using win32::testing::TypeText;

namespace {

// A table as stored: 320 bytes, rows given as name and score text, the rest free places.
std::vector<BYTE> Table(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    // Each given row is zeroed and its fields copied raw, up to their size. A 24-character name
    // therefore fills the field with no terminator, and texts like "12ab" are kept as written,
    // which lets cases store damaged tables.
    ScoreRecord records[kScoreRows];
    ResetRecords(records);
    int row = 0;
    for (const auto& [name, score] : rows) {
        std::memset(&records[row], 0, sizeof records[row]);
        std::memcpy(records[row].name, name, std::min(std::strlen(name), sizeof records[row].name));
        std::memcpy(records[row].scoreText, score, std::min(std::strlen(score), sizeof records[row].scoreText));
        ++row;
    }
    std::vector<BYTE> bytes(sizeof records);
    std::memcpy(bytes.data(), records, sizeof records);
    return bytes;
}

// A full table: nine results from 900 down to 100.
std::vector<BYTE> NineRows()
{
    return Table({{"a", "900"},
                  {"b", "800"},
                  {"c", "700"},
                  {"d", "600"},
                  {"e", "500"},
                  {"f", "400"},
                  {"g", "300"},
                  {"h", "200"},
                  {"i", "100"}});
}

class ScoreStore : public ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Writes the bytes as the unnamed value of the mode's key under HKEY_LOCAL_MACHINE, where the
    // game reads and stores its tables.
    static void StoreTable(const std::vector<BYTE>& bytes, const std::string& mode = "classic")
    {
        StoreValue(HKEY_LOCAL_MACHINE, kScoresKey + mode, "", bytes.data(), bytes.size());
    }

    // Every list row as "name|score", for kScoreRows rows.
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < kScoreRows; ++row) rows.push_back(ListText(row, 0) + "|" + ListText(row, 1));
        return rows;
    }
};

} // namespace

TEST_F(ScoreStore, DamagedTablesAreReadSafely)
{
    struct Case {
        const char* what;
        std::vector<BYTE> stored;
        std::vector<std::string> shown; // the first rows of the list
    };
    std::vector<BYTE> shorter = Table({{"ann", "500"}, {"bob", "400"}});
    // 40 bytes keep all of row 0 and only the start of row 1's name. Row 1 reads as "bob" with
    // score 0.
    shorter.resize(40); // row 0 and the first 8 bytes of row 1's name
    std::vector<BYTE> longer = Table({{"ann", "500"}});
    // One byte past a full table.
    longer.push_back(0);
    // Expected reading rules: a 24-byte name is cut to 23 characters, only leading digits of a
    // score count ("12ab" is 12, "-5" is 0), and eight digits are capped to 9999999.
    const Case cases[] = {
        {"shorter", shorter, {"ann|500", "bob|0", "empty|0"}},
        {"longer", longer, {"ann|500", "empty|0"}},
        {"empty value", {}, {"empty|0"}},
        {"unterminated name", Table({{std::string(24, 'x').c_str(), "7"}}), {std::string(23, 'x') + "|7"}},
        {"not numbers",
         Table({{"a", "12ab"}, {"b", "abc"}, {"c", "00042"}, {"d", "-5"}}),
         {"a|12", "b|0", "c|42", "d|0"}},
        {"eight digits", Table({{"big", "12345678"}}), {"big|9999999"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreTable(c.stored);
        Command(IDM_NEWGAME);
        const std::vector<std::string> rows = Rows();
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(rows[i], c.shown[i]) << "row " << i;
        // Whatever was stored, the live row starts at row 9 with 0.
        EXPECT_EQ(rows[9], "YOU   ---->|0");
        // After reading, every field of the session's table holds a terminator within its bytes.
        for (const ScoreRecord& record : session.scoreTable) {
            EXPECT_NE(std::memchr(record.name, 0, sizeof record.name), nullptr);
            EXPECT_NE(std::memchr(record.scoreText, 0, sizeof record.scoreText), nullptr);
        }
    }
}

TEST_F(ScoreStore, ResultsStoredMeanwhileByAnotherCopyStay)
{
    StoreTable(Table({{"old", "100"}}));
    Command(IDM_NEWGAME);
    // The other copy finishes first: its table now holds its result too.
    StoreTable(Table({{"other", "300"}, {"old", "100"}}));
    EndWithName(200, "me");
    EXPECT_EQ(Rows()[0], "other|300");
    EXPECT_EQ(Rows()[1], "me|200");
    EXPECT_EQ(Rows()[2], "old|100");
    const std::vector<BYTE> stored = StoredTable("classic");
    EXPECT_EQ(stored, Table({{"other", "300"}, {"me", "200"}, {"old", "100"}}));
}

TEST_F(ScoreStore, AResultTheOtherCopiesPushedOutOfTheNineIsNotStored)
{
    // The live row starts above empty places, so the end of the game asks for a name. Only
    // afterwards is a full table of nine results of 100 or more stored.
    Command(IDM_NEWGAME); // empty table: any result is good
    const std::vector<BYTE> full = NineRows();
    StoreTable(full);
    // 50 is below all nine, so the stored table is left as it was and the list shows its rows.
    EndWithName(50, "late");
    EXPECT_EQ(StoredTable("classic"), full);
    EXPECT_EQ(Rows()[8], "i|100");
}

TEST_F(ScoreStore, AStoredTableIsNeverOverwrittenByLess)
{
    namespace fs = std::filesystem;
    const std::vector<BYTE> three = Table({{"ann", "500"}, {"bob", "400"}, {"cy", "300"}});
    std::vector<BYTE> nineAndMore = NineRows();
    // The table grows to 400 bytes, with filler bytes after the 320.
    nineAndMore.resize(400, 0x5A);
    // Ten rows fill all kScoreRows records, with me's 550 between 600 and 500. This is the 320
    // bytes expected after storing into the longer table.
    std::vector<BYTE> nineMerged = Table({{"a", "900"},
                                          {"b", "800"},
                                          {"c", "700"},
                                          {"d", "600"},
                                          {"me", "550"},
                                          {"e", "500"},
                                          {"f", "400"},
                                          {"g", "300"},
                                          {"h", "200"},
                                          {"i", "100"}});
    struct Case {
        const char* what;
        std::vector<BYTE> stored;
        const char* damage; // what stands in the player's way while the game ends
        std::vector<BYTE> afterwards;
        StoreStatus told; // what the player is told (Ok: nothing)
    };
    const Case cases[] = {
        {"a table the user cannot read", three, "value", three, StoreStatus::Unreadable},
        {"a table in a folder the user cannot read", three, "folder", three, StoreStatus::Unreadable},
        {"a store whose lock cannot be taken", three, "root", three, StoreStatus::ReadOnly},
        {"a folder that cannot be written", three, "read-only", three, StoreStatus::ReadOnly},
        {"a full disk", three, "full", three, StoreStatus::DiskFull},
        {"another user's lock file in the store", three, "lock file",
         Table({{"me", "550"}, {"ann", "500"}, {"bob", "400"}, {"cy", "300"}}), StoreStatus::Ok},
        {"a table longer than 320 bytes", nineAndMore, "", nineMerged, StoreStatus::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreTable(c.stored);
        Command(IDM_NEWGAME);
        const fs::path folder = machineRoot / "Software/Prism Stacks 1.0/Scores/classic";
        const std::string damage = c.damage;
        // The path that is damaged: the value file, the machine root, or the mode's folder.
        const fs::path blocked = damage == "value" ? folder / "@.REG_NONE" : damage == "root" ? machineRoot : folder;
        if (damage == "value" || damage == "folder") fs::permissions(blocked, fs::perms::none);
        if (damage == "root") fs::permissions(blocked, fs::perms::owner_write | fs::perms::owner_exec);
        if (damage == "read-only") fs::permissions(blocked, fs::perms::owner_read | fs::perms::owner_exec);
        // The lock file is created at the machine root with one zero byte, readable and writable
        // by its owner only, and given to other ids with chown. The result is still expected to be
        // stored.
        if (damage == "lock file") {
            const fs::path lock = machineRoot / ".lock";
            std::ofstream(lock).put('\0');
            fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
            ASSERT_EQ(chown(lock.c_str(), 65534, 65534), 0);
        }
        gfx::Surface box;
        {
            PlainUser plain;
            rlimit saved{};
            // The file-size limit is saved so it can be put back. For the full-disk case SIGXFSZ
            // is ignored, so writing past the limit fails with an error instead of ending the
            // test.
            getrlimit(RLIMIT_FSIZE, &saved);
            if (damage == "full") {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit small = saved;
                small.rlim_cur = 100; // no room for a table of 320 bytes
                setrlimit(RLIMIT_FSIZE, &small);
            }
            // A box is captured only when the player is expected to be told something.
            box = EndWithName(550, "me", c.told != StoreStatus::Ok);
            setrlimit(RLIMIT_FSIZE, &saved);
        }
        // Stored or not, the result shows in the list for this game.
        EXPECT_EQ(ListText(session.game->rankRow, 0) + "|" + ListText(session.game->rankRow, 1), "me|550");
        // The full-disk case changed no permissions. The other cases get owner rights back so
        // StoredTable can read.
        if (!damage.empty() && damage != "full") fs::permissions(blocked, fs::perms::owner_all);
        EXPECT_EQ(StoredTable("classic"), c.afterwards);
        if (c.told != StoreStatus::Ok) {
            const std::string text = NotStoredText(StoredThing::Result, c.told);
            EXPECT_EQ(win32::testing::CountDiffering(box, WarningBoxPixels(text)), 0) << text;
        }
        // Removed after every case so the lock file cannot affect the next case.
        fs::remove(machineRoot / ".lock");
    }
    EXPECT_EQ(NotStoredText(StoredThing::Result, StoreStatus::DiskFull),
              "Your result could not be saved: the disk is full.");
}

TEST_F(ScoreStore, ScoresBeyondSevenDigitsAreStoredAsTheLargestThatFits)
{
    // 12,345,678 has eight digits and is stored as 9999999.
    EndWithName(12'345'678, "huge");
    EXPECT_EQ(Rows()[0], "huge|9999999");
    std::vector<BYTE> expected = Table({{"huge", "9999999"}});
    EXPECT_EQ(StoredTable("classic"), expected);

    // A later result of ten million still beats it and stores the same text above it.
    Command(IDM_NEWGAME);
    // 10,000,000 is less than the first result but greater than the stored 9,999,999, so it is
    // placed above.
    EndWithName(10'000'000, "later");
    EXPECT_EQ(Rows()[0], "later|9999999");
    EXPECT_EQ(Rows()[1], "huge|9999999");
}

TEST_F(ScoreStore, InsertingKeepsEqualScoresAboveAndPushesTheLastPlaceToRowNine)
{
    ScoreRecord records[kScoreRows];
    ResetRecords(records);
    // Rows 0 to 8 hold 900 down to 100. Row 4 holds 900 − 4·100 = 500.
    for (int row = 0; row < 9; ++row) SetScoreText(records[row], 900 - row * 100);
    SetNameText(records[8], "last");
    ScoreRecord result{};
    SetNameText(result, "new");
    SetScoreText(result, 500);
    // The equal 500 at row 4 stays above, so the result goes in at row 5. The records below shift
    // down one, and "last" ends at row 9.
    EXPECT_EQ(InsertResult(records, result, 500), 5); // 500 at row 4 stays above
    EXPECT_STREQ(records[5].name, "new");
    EXPECT_STREQ(records[9].name, "last");
}

TEST_F(ScoreStore, ClearScoresRemovesTheTablesOfEveryMode)
{
    StoreTable(Table({{"ann", "500"}}), "classic");
    StoreTable(Table({{"bob", "400"}}), "7.18.6.3.3");
    // Tables of both modes go, not only the one in play.
    ClearScores();
    EXPECT_TRUE(StoredTable("classic").empty());
    EXPECT_TRUE(StoredTable("7.18.6.3.3").empty());
    Command(IDM_NEWGAME);
    EXPECT_EQ(Rows()[0], "empty|0");
}

// A game started set-group-id games anyway (installed by hand as it once was): it gives
// the group up for good before anything else and keeps its tables as an ordinary start
// does.
class ScoreStoreSetGroupId : public ScoreStore {
protected:
    void SetUp() override
    {
        // The games store is pointed at the machine root, and UseGamesStore has to succeed before
        // the ordinary start runs. TearDown points it back at kMachineGamesFolder.
        win32::registry::ResetGamesStoreForTesting(machineRoot);
        ASSERT_TRUE(win32::UseGamesStore("glint"));
        ScoreStore::SetUp();
    }
    void TearDown() override { win32::registry::ResetGamesStoreForTesting(win32::registry::kMachineGamesFolder); }

    FakeGroupIds ids{1000, 60};
};

TEST_F(ScoreStoreSetGroupId, HoldsNoGroupAtAll)
{
    // After the start, both the effective and the saved id equal the first value given to
    // FakeGroupIds.
    EXPECT_EQ(ids.effective(), gid_t(1000));
    EXPECT_EQ(ids.saved(), gid_t(1000));
    EndWithName(700, "me");
    EXPECT_EQ(StoredTable("classic"), Table({{"me", "700"}}));
    // Storing the result counted no raise.
    EXPECT_EQ(ids.raises, 0);
}
