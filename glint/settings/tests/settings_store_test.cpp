// The settings value under the per-user key: read at start, written on the first start
// and by Save Defaults, and values out of range.
#include "shell/tests/program_fixture.h"

#include "settings/registry_keys.h"
#include "settings/settings_store.h"
#include "shell/program.h"

#include <cstring>

using SettingsStore = ProgramTest;

namespace {

// Copies the record's raw bytes, for comparison with the value the store holds.
std::vector<BYTE> BytesOf(const GameSettingsRecord& s)
{
    std::vector<BYTE> bytes(sizeof s);
    std::memcpy(bytes.data(), &s, sizeof s);
    return bytes;
}

// Compares the records byte for byte.
bool operator==(const GameSettingsRecord& a, const GameSettingsRecord& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST_F(SettingsStore, AStoredValueIsReadAndNotRewritten)
{
    const GameSettingsRecord stored{20, 30, 12, 6, 4, 0, 1};
    StoreSettings(stored);
    // Resetting to the defaults means only LoadSettings can produce the stored values.
    GameSettings = kDefaultGameSettings;
    LoadSettings();
    EXPECT_TRUE(GameSettings == stored);
    // Reading does not rewrite a valid value.
    EXPECT_EQ(StoredSettings(), BytesOf(stored));
}

TEST_F(SettingsStore, AShorterValueReplacesOnlyTheFieldsItCovers)
{
    const std::int32_t widthAndHeight[2] = {10, 12};
    // An eight-byte value covers only width and height.
    StoreValue(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue, widthAndHeight, sizeof widthAndHeight);
    GameSettings = kDefaultGameSettings;
    LoadSettings();
    // Width and height come from the value; the other fields keep their defaults.
    EXPECT_TRUE(GameSettings == (GameSettingsRecord{10, 12, 6, 3, 3, 1, 1}));
    // The short value is not rewritten to full length.
    EXPECT_EQ(StoredSettings().size(), sizeof widthAndHeight);
}

TEST_F(SettingsStore, ALongerValueIsReplacedByTheDefaults)
{
    const std::int32_t longer[8] = {10, 12, 5, 4, 2, 0, 0, 99};
    // Thirty-two bytes are more than the record holds.
    StoreValue(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue, longer, sizeof longer);
    GameSettings = kDefaultGameSettings;
    LoadSettings();
    EXPECT_TRUE(GameSettings == kDefaultGameSettings);
    // A value that is too long is rejected whole and the defaults are written back over it.
    EXPECT_EQ(StoredSettings(), BytesOf(kDefaultGameSettings));
}

TEST_F(SettingsStore, EachFieldOutOfItsRangeTakesItsDefault)
{
    struct Case {
        GameSettingsRecord stored;
        GameSettingsRecord used;
    };
    // The rows show the ranges: width 3 to 20 (0, 21 and -5 become 6), height 5 to 30 (4, 31 and
    // 1000000 become 18), colors 3 to 12 (2 and 13 become 6), fourth field 3 to 6 (7 and 2 become
    // 3), fifth field 1 to 4 (0 and 5 become 3), flags 0 or 1 (2 and -1 become 1).
    const Case cases[] = {
        {{0, 18, 6, 3, 3, 1, 1}, {6, 18, 6, 3, 3, 1, 1}},
        {{21, 4, 2, 7, 0, 2, -1}, {6, 18, 6, 3, 3, 1, 1}},
        {{-5, 31, 13, 2, 5, 1, 0}, {6, 18, 6, 3, 3, 1, 0}},
        {{3, 5, 3, 3, 1, 0, 0}, {3, 5, 3, 3, 1, 0, 0}},
        {{20, 30, 12, 6, 4, 1, 1}, {20, 30, 12, 6, 4, 1, 1}},
        {{7, 1000000, 8, 4, 2, 0, 1}, {7, 18, 8, 4, 2, 0, 1}},
    };
    for (const Case& c : cases) {
        StoreSettings(c.stored);
        GameSettings = kDefaultGameSettings;
        LoadSettings();
        EXPECT_TRUE(GameSettings == c.used) << c.stored.width << " " << c.stored.height;
        // Fields out of range are replaced only in memory; the stored bytes stay as written.
        EXPECT_EQ(StoredSettings(), BytesOf(c.stored)) << "what another program wrote stays";
    }
}

TEST_F(SettingsStore, AWellOfZeroColumnsInTheStoreStillStartsAGame)
{
    StoreSettings({0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Start());
    // Zero width and height fall back to 6 and 18, which gives a positive cell size.
    EXPECT_EQ(game->width, 6);
    EXPECT_EQ(game->height, 18);
    EXPECT_GT(game->cellSize, 0);
    win32::testing::PumpFor(2000);
    // After two seconds the first column has fallen two rows from the top.
    EXPECT_EQ(game->columnRow, game->height - 2);
}

TEST_F(SettingsStore, SaveWritesTheRecord)
{
    ASSERT_TRUE(Start());
    GameSettings = {9, 25, 10, 5, 1, 0, 1};
    SaveSettings();
    EXPECT_EQ(StoredSettings(), BytesOf(GameSettings));
}
