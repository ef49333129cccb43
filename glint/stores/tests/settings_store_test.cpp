// The settings value under the per-user key: read at start, written on the first start
// and by Save Defaults, and values out of range.
#include "shell/tests/program_fixture.h"

#include "stores/registry_keys.h"
#include "stores/settings_store.h"
#include "win32/registry/tests/plain_user.h"

#include <cstring>
#include <filesystem>

using SettingsStore = ProgramTest;

namespace {

// Copies the record's object bytes as they are, so a test can compare them with the stored value
// byte for byte.
std::vector<BYTE> BytesOf(const GameSettingsRecord& s)
{
    std::vector<BYTE> bytes(sizeof s);
    std::memcpy(bytes.data(), &s, sizeof s);
    return bytes;
}

// Compared as bytes, not field by field, because the store reads and writes the record as raw
// bytes.
bool operator==(const GameSettingsRecord& a, const GameSettingsRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

TEST_F(SettingsStore, AStoredValueIsReadAndNotRewritten)
{
    // Every field differs from the defaults, so a field the load failed to set would show up as a
    // default.
    const GameSettingsRecord stored{20, 30, 12, 6, 4, 0, 1};
    StoreSettings(stored);
    session.gameSettings = kDefaultGameSettings;
    LoadSettings(session.gameSettings);
    EXPECT_TRUE(session.gameSettings == stored);
    // Loading leaves the stored bytes exactly as StoreSettings wrote them.
    EXPECT_EQ(StoredSettings(), BytesOf(stored));
}

TEST_F(SettingsStore, AShorterValueReplacesOnlyTheFieldsItCovers)
{
    // Two int32 values are 8 bytes and cover only width and height. The other five fields keep
    // their defaults 6, 3, 3, 1, 1, and the stored value stays 8 bytes long.
    const std::int32_t widthAndHeight[2] = {10, 12};
    StoreValue(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue, widthAndHeight, sizeof widthAndHeight);
    session.gameSettings = kDefaultGameSettings;
    LoadSettings(session.gameSettings);
    EXPECT_TRUE(session.gameSettings == (GameSettingsRecord{10, 12, 6, 3, 3, 1, 1}));
    EXPECT_EQ(StoredSettings().size(), sizeof widthAndHeight);
}

TEST_F(SettingsStore, AValueThatIsThereIsNeverReplacedByTheDefaults)
{
    namespace fs = std::filesystem;
    const GameSettingsRecord stored{10, 12, 5, 4, 2, 0, 0};
    // The first seven numbers are the fields of stored; the last three lie past the end of the
    // record.
    const std::int32_t longer[10] = {10, 12, 5, 4, 2, 0, 0, 99, 98, 97};
    struct Case {
        const char* what;
        std::vector<BYTE> value; // as stored before the start
        const char* damage;      // "file" or "folder": no permission; "link": the key's folder is a link
        GameSettingsRecord used; // what the game plays with
    };
    const std::vector<BYTE> longerBytes(reinterpret_cast<const BYTE*>(longer),
                                        reinterpret_cast<const BYTE*>(longer) + sizeof longer);
    const Case cases[] = {
        {"value the user cannot read", BytesOf(stored), "file", kDefaultGameSettings},
        {"key folder the user cannot read", BytesOf(stored), "folder", kDefaultGameSettings},
        {"key folder that is a link", BytesOf(stored), "link", kDefaultGameSettings},
        {"value longer than the record", longerBytes, "", stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty Software folder, so damage from one case cannot carry
        // into the next.
        fs::remove_all(userRoot / "Software");
        StoreValue(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue, c.value.data(), c.value.size());
        // The store keeps the key as this folder under userRoot and the value as the file
        // Settings.REG_NONE inside it.
        const fs::path folder = userRoot / "Software/Prism Stacks 1.0";
        const fs::path outside = userRoot.string() + "-outside";
        const std::string damage = c.damage;
        if (damage == "file") fs::permissions(folder / "Settings.REG_NONE", fs::perms::none);
        if (damage == "folder") fs::permissions(folder, fs::perms::none);
        // The real folder is moved aside and a directory symlink to it takes its place. A load
        // through the link must fall back to the defaults.
        if (damage == "link") {
            fs::rename(folder, outside);
            fs::create_directory_symlink(outside, folder);
        }
        session.gameSettings = kDefaultGameSettings;
        {
            // Only the load runs while PlainUser is in scope; putting the permissions back below
            // happens after it ends.
            PlainUser plain;
            LoadSettings(session.gameSettings);
        }
        EXPECT_TRUE(session.gameSettings == c.used);

        // The permissions are restored before reading back, so StoredSettings can reach the value.
        fs::permissions(folder, fs::perms::owner_all);
        if (damage == "file")
            fs::permissions(folder / "Settings.REG_NONE", fs::perms::owner_read | fs::perms::owner_write);
        if (damage == "link") {
            EXPECT_TRUE(fs::is_symlink(folder));
            // The link still stands and the moved folder holds exactly its one value file, so
            // nothing was written through the link.
            EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
            fs::remove(folder);
            fs::rename(outside, folder);
        }
        // In every case, the longer value included, the load left the stored bytes untouched.
        EXPECT_EQ(StoredSettings(), c.value) << "kept byte for byte";
    }
    // Saving writes the record's own 28 bytes over the longer value.
    SaveSettings(session.gameSettings);
    // Only saving replaces the ten-number value; the load above never did.
    EXPECT_EQ(StoredSettings(), BytesOf(session.gameSettings));
}

TEST_F(SettingsStore, EachFieldOutOfItsRangeTakesItsDefault)
{
    struct Case {
        GameSettingsRecord stored;
        GameSettingsRecord used;
    };
    // Each field out of range takes its own default while the others keep their stored values. For
    // example, {7, 1000000, 8, 4, 2, 0, 1} keeps 7, 8, 4, 2, 0, 1 and only the height becomes 18.
    // Sound 2 and show-next -1 become 1. {3, 5, 3, 3, 1, 0, 0} and {20, 30, 12, 6, 4, 1, 1} are
    // kept whole, which marks both ends of the accepted ranges.
    const Case cases[] = {
        {{0, 18, 6, 3, 3, 1, 1}, {6, 18, 6, 3, 3, 1, 1}},     {{21, 4, 2, 7, 0, 2, -1}, {6, 18, 6, 3, 3, 1, 1}},
        {{-5, 31, 13, 2, 5, 1, 0}, {6, 18, 6, 3, 3, 1, 0}},   {{3, 5, 3, 3, 1, 0, 0}, {3, 5, 3, 3, 1, 0, 0}},
        {{20, 30, 12, 6, 4, 1, 1}, {20, 30, 12, 6, 4, 1, 1}}, {{7, 1000000, 8, 4, 2, 0, 1}, {7, 18, 8, 4, 2, 0, 1}},
    };
    for (const Case& c : cases) {
        StoreSettings(c.stored);
        session.gameSettings = kDefaultGameSettings;
        LoadSettings(session.gameSettings);
        EXPECT_TRUE(session.gameSettings == c.used) << c.stored.width << " " << c.stored.height;
        EXPECT_EQ(StoredSettings(), BytesOf(c.stored)) << "what another program wrote stays";
    }
}

TEST_F(SettingsStore, AWellOfZeroColumnsInTheStoreStillStartsAGame)
{
    // Zero width and height would leave no well; the load replaces each of them with its default.
    StoreSettings({0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Start());
    EXPECT_EQ(session.game->width, 6);
    EXPECT_EQ(session.game->height, 18);
    // A positive cell size shows the window was laid out from the default well, not from the
    // zeros.
    EXPECT_GT(session.game->cellSize, 0);
    win32::testing::PumpFor(2000);
    // After two seconds of pumped messages the column stands at row height - 2 (16 here), so the
    // game is running on the default well.
    EXPECT_EQ(session.game->columnRow, session.game->height - 2);
}

TEST_F(SettingsStore, SaveWritesTheRecord)
{
    ASSERT_TRUE(Start());
    // Every value lies inside the ranges accepted above, so it is saved as it is.
    session.gameSettings = {9, 25, 10, 5, 1, 0, 1};
    SaveSettings(session.gameSettings);
    EXPECT_EQ(StoredSettings(), BytesOf(session.gameSettings));
}
