// The game with a score keeper installed: the tables read and stored through it while it
// keeps its shared folder, the player's own store without that folder, and the player
// told when a result cannot be kept, the result still in the list for this game.
#include "shell/tests/program_fixture.h"

#include "resources/resource_ids.h"
#include "settings/not_stored.h"
#include "settings/score_keeper.h"
#include "settings/score_store.h"
#include "stores/score_records.h"
#include "win32/registry/tests/plain_user.h"
#include "win32/testing.h"

#include <cstring>
#include <fstream>

namespace fs = std::filesystem;
using win32::testing::PressKey;
using win32::testing::TypeText;

namespace {

// Builds a stored table as a string of bytes. All kScoreRows records are reset to free places,
// then the given rows are written from the top with SetNameText and SetScoreText, the score parsed
// with std::atoi. The string compares directly with the file that SharedTable reads. Callers give
// at most kScoreRows rows.
std::string Table(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    ScoreRecord records[kScoreRows];
    ResetRecords(records);
    int row = 0;
    for (const auto& [name, score] : rows) {
        SetNameText(records[row], name);
        SetScoreText(records[row], std::atoi(score));
        ++row;
    }
    return std::string(reinterpret_cast<const char*>(records), sizeof records);
}

class KeptScores : public ProgramTest {
protected:
    // Each test gets a fresh games folder from mkdtemp with a "glint" folder inside it, which is
    // the keeper's shared folder. The keeper is pointed at the games folder before Start, so the
    // first table read already goes through it.
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "glint-games-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        games = pattern;
        shared = games / "glint";
        fs::create_directory(shared);
        UseKeeperForTesting({KEEPER_AT, games.string()});
        ASSERT_TRUE(Start());
    }
    // Owner permissions are restored before remove_all because a case may leave the table's folder
    // read-only. Errors are ignored since a case may already have moved or removed parts of the
    // tree.
    void TearDown() override
    {
        UseKeeperForTesting({});
        std::error_code ignored;
        fs::permissions(SharedFile().parent_path(), fs::perms::owner_all, ignored);
        fs::remove_all(games, ignored);
    }

    // The file inside the shared folder that holds the classic table.
    fs::path SharedFile() const { return shared / "Software/Prism Stacks 1.0/Scores/classic/@.REG_NONE"; }

    // Reads the whole file as bytes; a missing file gives an empty string.
    std::string SharedTable() const
    {
        std::ifstream in(SharedFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Creates any missing key folders, then replaces the file with the given bytes, so the next
    // New Game reads this table through the keeper.
    void ShareTable(const std::string& bytes) const
    {
        fs::create_directories(SharedFile().parent_path());
        std::ofstream(SharedFile(), std::ios::binary) << bytes;
    }

    // "name|score" of the list row where the game's live rank currently sits.
    std::string RankRow() const
    {
        return ListText(session.game->rankRow, 0) + "|" + ListText(session.game->rankRow, 1);
    }

    fs::path games, shared;
};

} // namespace

TEST_F(KeptScores, TablesAreReadAndStoredThroughTheKeeper)
{
    ShareTable(Table({{"ann", "500"}}));
    Command(IDM_NEWGAME);
    EXPECT_EQ(ListText(0, 0), "ann");
    EndWithName(700, "me");
    // 700 lands above ann's 500 in the shared file, and nothing is written to the player's own
    // store.
    EXPECT_EQ(SharedTable(), Table({{"me", "700"}, {"ann", "500"}}));
    EXPECT_TRUE(StoredTable("classic").empty()); // nothing in the player's own store

    // Clear Scores empties the shared tables.
    EXPECT_EQ(ClearScores(), StoreStatus::Ok);
    // Clearing removes the file rather than leaving an empty one.
    EXPECT_FALSE(fs::exists(SharedFile()));
}

TEST_F(KeptScores, WithoutTheSharedFolderTheTablesAreThePlayersOwnWithoutAWord)
{
    // With the shared folder gone, the result is stored in the player's own store. The test
    // expects no box, and the folder is not created again.
    fs::remove(shared);
    Command(IDM_NEWGAME);
    EndWithName(300, "me");
    EXPECT_EQ(ListText(0, 0), "me");
    EXPECT_FALSE(StoredTable("classic").empty());
    EXPECT_FALSE(fs::exists(shared));
}

TEST_F(KeptScores, AResultThatCannotBeKeptIsSaidSoAndShownForThisGame)
{
    const std::string before = Table({{"ann", "500"}});
    struct Case {
        const char* what;
        std::vector<std::string> keeper; // empty: the keeper at the test's games folder
        StoreStatus why;
    };
    // The first two cases damage the folder after the table has been read. The last three replace
    // the keeper with a command that fails, prints a line that is not an answer, or never
    // finishes.
    const Case cases[] = {
        {"the folder vanished", {}, StoreStatus::NoStore},
        {"the folder is read-only", {}, StoreStatus::ReadOnly},
        {"the keeper fails", {"/bin/false"}, StoreStatus::NoAnswer},
        {"the keeper answers nonsense", {"/bin/echo", "ok 3"}, StoreStatus::NoAnswer},
        {"the keeper never answers", {"/bin/sleep", "60"}, StoreStatus::NoAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShareTable(before);
        // The table has to be read before the damage so the list shows ann and the live row starts
        // below her.
        Command(IDM_NEWGAME); // read through the keeper
        const std::string what = c.what;
        if (what == "the folder vanished") fs::rename(shared, games / "away");
        if (what == "the folder is read-only")
            fs::permissions(SharedFile().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        // Only the keeper cases swap the keeper; the folder cases keep the one at the games
        // folder.
        if (!c.keeper.empty()) UseKeeperForTesting(c.keeper, 300);
        gfx::Surface box;
        {
            PlainUser plain;
            // true asks EndWithName for the pixels of the box it met. They are compared below with
            // the warning box drawn for this case's status.
            box = EndWithName(600, "me", true);
        }
        // The keeper is set back before the checks so the restored folder and the next New Game
        // use it again.
        UseKeeperForTesting({KEEPER_AT, games.string()});
        // rfind at position 0 is true only when the text starts with the prefix.
        EXPECT_EQ(NotStoredText(StoredThing::Result, c.why).rfind("Your result could not be saved: ", 0), 0u);
        EXPECT_EQ(win32::testing::CountDiffering(box, WarningBoxPixels(NotStoredText(StoredThing::Result, c.why))), 0);
        EXPECT_EQ(RankRow(), "me|600");
        EXPECT_EQ(ListText(1, 0), "ann");
        if (what == "the folder vanished") {
            EXPECT_FALSE(fs::exists(shared));
            fs::rename(games / "away", shared);
        }
        // Restored for every case, not only the read-only one, so SharedTable can read the file.
        // The table must be unchanged and the player's own store must still be empty.
        fs::permissions(SharedFile().parent_path(), fs::perms::owner_all);
        EXPECT_EQ(SharedTable(), before);
        EXPECT_TRUE(StoredTable("classic").empty());
        // The game goes on.
        Command(IDM_NEWGAME);
        // The next game reads ann back at the top, so the failed result was not kept in either
        // store.
        EXPECT_EQ(session.gameRunning, 1);
        EXPECT_EQ(ListText(0, 0), "ann");
    }
}
