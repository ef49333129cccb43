// The stores read from a damaged folder, with glint's settings and score-table readers
// and the merge of a result. The input is a small program: it plants folders, files,
// links and pipes below the two roots (as a crash, another program or a hostile user
// might) and makes registry calls and glint's reads and merges on what is there.
// Properties: a value written reads back as it was written, with its type; glint never
// replaces a settings value that is there; every row of a table read is well formed and
// a well-formed stored row reads as stored; a merged result lands below every score not
// lower than its own, the rest moved down intact; nothing outside the roots ever changes.
#include "check.h"
#include "store_plants.h"
#include "win32/registry/tests/plain_user.h"

#include "stores/registry_keys.h"
#include "stores/table_store.h"
#include "stores/settings_store.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Key paths as the program and a damaged store may spell them.
const char* const kKeyNames[] = {"Software",
                                 "Prism Stacks 1.0",
                                 "Scores",
                                 "classic",
                                 "7.18.6.3.3",
                                 "SOFTWARE",
                                 "prism stacks 1.0",
                                 "Settings",
                                 ".tmp.1.2",
                                 ".deleted.1.2",
                                 "..",
                                 ".",
                                 "a/../b",
                                 "%40",
                                 "x.REG_NONE",
                                 "@",
                                 ".lock",
                                 "/",
                                 "a/b"};
// Includes the empty name, which is the key's default value, and names carrying path separators or
// dot segments.
const char* const kValueNames[] = {"Settings", "", "@", "settings", "%40", "..", "../x", "/etc/x", ".tmp.1.2", "a\\b"};
// Alongside the standard types, two numbers outside them, to see that any type is kept as given.
const DWORD kTypes[] = {REG_NONE, REG_BINARY, REG_SZ, REG_DWORD, 42, 0xffffffff};

// Default status is not-found, so a key that does not open compares only by the status it failed
// with. The defaulted == compares status, type and bytes together.
struct Whole {
    LSTATUS status = ERROR_FILE_NOT_FOUND;
    DWORD type = 0;
    Bytes bytes;
    bool operator==(const Whole&) const = default;
};

// A value as the registry gives it, whole.
Whole ReadWhole(HKEY root, const std::string& key, const std::string& name)
{
    Whole w;
    HKEY handle;
    w.status = RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle);
    if (w.status != ERROR_SUCCESS) return w;
    DWORD size = 0;
    // A first query with no buffer learns the size, and the second fills the buffer. If the second
    // query fails, bytes is emptied, so only the status and type remain to compare.
    w.status = RegQueryValueExA(handle, name.c_str(), nullptr, &w.type, nullptr, &size);
    if (w.status == ERROR_SUCCESS) {
        w.bytes.resize(size);
        w.status = RegQueryValueExA(handle, name.c_str(), nullptr, &w.type, w.bytes.data(), &size);
        w.bytes.resize(w.status == ERROR_SUCCESS ? size : 0);
    }
    RegCloseKey(handle);
    return w;
}

// Reads the fuzz input as a stream of choices. Once the input is used up, Byte returns 0, so later
// choices take their first option, Chars gives empty strings, and a step can end partway.
class Program {
public:
    Program(const std::uint8_t* data, std::size_t size) : p_(data), n_(size) {}
    bool more() const { return n_ > 0; }
    std::uint8_t Byte() { return n_ ? (--n_, *p_++) : 0; }
    std::uint32_t Word()
    {
        std::uint32_t w = 0;
        // Little-endian: the first byte read is the lowest.
        for (int shift = 0; shift < 32; shift += 8) w |= std::uint32_t(Byte()) << shift;
        return w;
    }
    std::string Chars(std::size_t most)
    {
        // For example, with most = 12 and a byte of 30, the length is 30 % 13 = 4, or fewer if
        // fewer bytes remain.
        std::size_t length = std::min<std::size_t>(Byte() % (most + 1), n_);
        std::string s(reinterpret_cast<const char*>(p_), length);
        p_ += length;
        n_ -= length;
        return s;
    }
    template <class T, std::size_t N>
    T Pick(T const (&options)[N])
    {
        return options[Byte() % N];
    }
    std::string KeyPath()
    {
        std::string path;
        // One to four pieces, joined by backslashes. A byte below 200 picks a listed name, and any
        // other byte takes up to 12 raw bytes.
        for (int pieces = 1 + Byte() % 4; pieces > 0; --pieces) {
            if (!path.empty()) path += '\\';
            path += Byte() < 200 ? std::string(Pick(kKeyNames)) : Chars(12);
        }
        return path;
    }
    std::string ValueName() { return Byte() < 200 ? Pick(kValueNames) : Chars(12); }
    HKEY Root() { return Byte() % 2 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }
    Bytes Data()
    {
        const std::size_t sizes[] = {0, 1, 27, 28, 40, 319, 320, 400};
        // A first byte below 128 picks a listed size with a second byte. Otherwise the size is the
        // next byte, 0 to 255. The content bytes follow.
        Bytes b(Byte() < 128 ? sizes[Byte() % 8] : Byte());
        for (auto& byte : b) byte = Byte();
        return b;
    }

private:
    const std::uint8_t* p_;
    std::size_t n_;
};

void SetValue(Program& in)
{
    const HKEY root = in.Root();
    const std::string key = in.KeyPath(), name = in.ValueName();
    const DWORD type = in.Pick(kTypes);
    const Bytes data = in.Data();
    HKEY handle;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return;
    const LSTATUS set = RegSetValueExA(handle, name.c_str(), 0, type, data.data(), DWORD(data.size()));
    RegCloseKey(handle);
    // A value that was set must read back with exactly its status, type and bytes.
    if (set == ERROR_SUCCESS) FUZZ_CHECK(ReadWhole(root, key, name) == (Whole{ERROR_SUCCESS, type, data}));
}

void QueryValue(Program& in)
{
    const HKEY root = in.Root();
    const std::string key = in.KeyPath(), name = in.ValueName();
    const DWORD capacities[] = {0, 1, 28, 320, 1024};
    // Eight bytes of 0xEE beyond the capacity passed to the query show whether it wrote past the
    // size it was told.
    Bytes buffer(capacities[in.Byte() % 5] + 8, 0xEE);
    HKEY handle;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return;
    DWORD size = DWORD(buffer.size() - 8), type = 0;
    const DWORD capacity = size;
    const LSTATUS s = RegQueryValueExA(handle, name.c_str(), nullptr, &type, buffer.data(), &size);
    RegCloseKey(handle);
    if (s == ERROR_SUCCESS) FUZZ_CHECK(size <= capacity);
    // On ERROR_MORE_DATA the size returned is the needed one, so it must exceed what was offered.
    if (s == ERROR_MORE_DATA) FUZZ_CHECK(size > capacity);
    for (std::size_t i = capacity; i < buffer.size(); ++i) FUZZ_CHECK(buffer[i] == 0xEE); // nothing past the buffer
}

void Delete(Program& in, int how)
{
    const HKEY root = in.Root();
    const std::string key = in.KeyPath();
    // 0 deletes the whole tree, 1 the key alone, 2 one value. Results are ignored: what matters is
    // the state later steps meet and that nothing outside the roots changes.
    if (how == 0) RegDeleteTreeA(root, key.c_str());
    if (how == 1) RegDeleteKeyA(root, key.c_str());
    if (how == 2) {
        const std::string name = in.ValueName();
        HKEY handle;
        if (RegOpenKeyExA(root, key.c_str(), 0, KEY_ALL_ACCESS, &handle) != ERROR_SUCCESS) return;
        RegDeleteValueA(handle, name.c_str());
        RegCloseKey(handle);
    }
}

void LoadGameSettings()
{
    // Taken before loading, to tell a value that was there from one the load created.
    const Whole before = ReadWhole(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue);
    GameSettingsRecord used = kDefaultGameSettings;
    LoadSettings(used);
    const GameSettingsRecord checked = WithinRanges(used);
    // The settings loaded must already lie within ranges: WithinRanges must change nothing.
    FUZZ_CHECK(std::memcmp(&checked, &used, sizeof used) == 0); // the game never plays out of range
    const Whole after = ReadWhole(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue);
    // Any status other than not-found means something was there, even if unreadable, and it must
    // be left byte for byte. If the value was absent and appears afterwards, it must hold exactly
    // the settings in use.
    if (before.status != ERROR_FILE_NOT_FOUND) {
        FUZZ_CHECK(after == before); // there, readable or not: never replaced
    } else if (after.status == ERROR_SUCCESS) {
        FUZZ_CHECK(after.bytes.size() == sizeof used && std::memcmp(after.bytes.data(), &used, sizeof used) == 0);
    }
}

bool WellFormed(const ScoreRecord& r)
{
    // Well formed means both strings end inside their arrays, and the score is digits with no
    // leading zero and at most 9999999.
    if (!std::memchr(r.name, 0, sizeof r.name) || !std::memchr(r.scoreText, 0, sizeof r.scoreText)) return false;
    const std::string text = r.scoreText;
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return ScoreTextValue(r) <= 9999999;
}

void ReadAndMergeTable(Program& in)
{
    // Most of the time it is one of the two mode keys built by ScoresKeyOf, otherwise a random
    // path.
    const std::string key = in.Byte() < 200 ? ScoresKeyOf(in.Byte() % 2 ? "classic" : "7.18.6.3.3") : in.KeyPath();
    const Whole stored = ReadWhole(HKEY_LOCAL_MACHINE, key, "");
    ScoreRecord table[kScoreRows];
    const StoredRead read = ReadStoredTable(key.c_str(), table);
    // Absent is reported exactly when the stored value does not exist.
    FUZZ_CHECK((read == StoredRead::Absent) == (stored.status == ERROR_FILE_NOT_FOUND));
    for (int row = 0; row < kScoreRows; ++row) {
        FUZZ_CHECK(WellFormed(table[row]));
        ScoreRecord as_stored;
        // Stored row r occupies bytes r·size to (r+1)·size. Only rows wholly present in the stored
        // value are compared; for row 0, that means at least one record's size.
        const std::size_t end = std::size_t(row + 1) * sizeof as_stored;
        if (read == StoredRead::Read && stored.bytes.size() >= end) {
            std::memcpy(&as_stored, stored.bytes.data() + end - sizeof as_stored, sizeof as_stored);
            // Only stored rows that are well formed must read as stored. The others may read as
            // anything, as long as it is well formed, which 816 checks.
            if (WellFormed(as_stored))
                FUZZ_CHECK(std::strcmp(as_stored.name, table[row].name) == 0 &&
                           std::strcmp(as_stored.scoreText, table[row].scoreText) == 0);
        }
    }

    ScoreRecord result{};
    SetNameText(result, in.Chars(30).c_str());
    // The mask keeps the score within 0 to 2147483647.
    const int score = int(in.Word() & 0x7fffffff);
    SetScoreText(result, score);
    ScoreRecord before[kScoreRows];
    std::memcpy(before, table, sizeof table);
    // 9 is treated as no place: the check below requires the last row to stay as it was.
    const int row = InsertResult(table, result, score);
    FUZZ_CHECK(row >= 0 && row <= 9);
    const auto same = [](const ScoreRecord& a, const ScoreRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // Every row above the result's place is unchanged and scores at least as much as the result.
    for (int r = 0; r < std::min(row, 9); ++r)
        FUZZ_CHECK(same(table[r], before[r]) && ScoreTextValue(table[r]) >= score);
    if (row == 9) {
        FUZZ_CHECK(same(table[9], before[9]));
        return;
    }
    // The result's row now holds it and its old occupant scored less. Each row below holds the one
    // that was above it, and the old last row is gone.
    FUZZ_CHECK(same(table[row], result) && ScoreTextValue(before[row]) < score);
    for (int r = row + 1; r < kScoreRows; ++r) FUZZ_CHECK(same(table[r], before[r - 1]));

    // Stored as the game stores it, it reads back row for row.
    HKEY handle;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return;
    // The whole table goes into the key's default value as REG_NONE, as the game stores it.
    const LSTATUS set = RegSetValueExA(handle, "", 0, REG_NONE, reinterpret_cast<const BYTE*>(table), sizeof table);
    RegCloseKey(handle);
    ScoreRecord again[kScoreRows];
    if (set == ERROR_SUCCESS) {
        FUZZ_CHECK(ReadStoredTable(key.c_str(), again) == StoredRead::Read);
        for (int r = 0; r < kScoreRows; ++r) FUZZ_CHECK(same(again[r], table[r]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the roots and their surroundings are made once across inputs. Reset returns them
    // to their starting state for each input.
    static fuzz::StorePlants plants; // the roots and the world outside them, made once
    plants.Reset();
    // For the whole run, so every plant and store access below meets file permissions.
    PlainUser plain; // file permissions apply, as to the players
    Program in(data, size);
    // At most 48 steps, and fewer if the input runs out first.
    for (int step = 0; step < 48 && in.more(); ++step) {
        // Choices 10 and 11 both fall to the default, so table reads come twice as often as any
        // other step.
        switch (in.Byte() % 13) {
        case 0: {
            // Each byte is read into a local first because C++ leaves the order of argument
            // evaluation unspecified. Reading the bytes inside the call could consume the input in
            // a different order from one compiler to another.
            const std::uint8_t where = in.Byte();
            plants.Folder(where, in.Chars(40));
            break;
        }
        case 1: {
            const std::uint8_t where = in.Byte();
            const std::string name = in.Chars(40);
            const Bytes content = in.Data();
            plants.File(where, name, content);
            break;
        }
        case 2: {
            const std::uint8_t where = in.Byte();
            const std::string name = in.Chars(40);
            plants.Link(where, name, in.Byte());
            break;
        }
        case 3: {
            const std::uint8_t where = in.Byte();
            plants.Pipe(where, in.Chars(40));
            break;
        }
        case 12: {
            const std::uint8_t where = in.Byte();
            const std::string name = in.Chars(40);
            plants.Permissions(where, name, in.Byte());
            break;
        }
        case 4: SetValue(in); break;
        case 5: QueryValue(in); break;
        case 6: Delete(in, 0); break;
        case 7: Delete(in, 1); break;
        case 8: Delete(in, 2); break;
        case 9: LoadGameSettings(); break;
        default: ReadAndMergeTable(in); break;
        }
    }
    // Checked once, after all steps, against the state Reset made.
    FUZZ_CHECK(plants.OutsideUnchanged());
    return 0;
}
