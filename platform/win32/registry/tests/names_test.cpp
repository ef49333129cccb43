// Key paths and the file names values are kept under: nothing leaves its root or hides.
#include "win32/registry/names.h"

#include <gtest/gtest.h>

using namespace win32::registry;

TEST(KeyPath, SplitsProgramPathsAsGiven)
{
    struct Case {
        const char* path;
        std::vector<std::string> names;
    } cases[] = {
        {"", {}},
        {"Software\\Prism Stacks 1.0\\", {"Software", "Prism Stacks 1.0"}},
        {"Software\\Prism Stacks 1.0\\Scores\\7.18.6.3.3", {"Software", "Prism Stacks 1.0", "Scores", "7.18.6.3.3"}},
        {"a/b", {"a/b"}},
        {"...", {"..."}},
        {"..x", {"..x"}},
    };
    // Only a backslash separates names: a slash or dots inside a name stay as written, a trailing
    // backslash adds nothing, and an empty path is the root itself.
    for (const auto& c : cases) {
        auto names = SplitKeyPath(c.path);
        ASSERT_TRUE(names) << c.path;
        EXPECT_EQ(*names, c.names) << c.path;
    }
}

TEST(KeyPath, RefusesPathsThatCouldLeaveTheRoot)
{
    // Each of these starts at a slash, has an empty name between backslashes, or has a "." or ".."
    // piece when cut at either kind of slash.
    for (const char* path : {"..", "..\\x", "Software\\..\\..\\etc", "Software\\..", "\\Software", "/etc/passwd", "\\",
                             "a\\\\b", "a\\\\", ".", "a\\.\\b", "a/../../b", "a/..", "../b", "a\\./b"})
        EXPECT_FALSE(SplitKeyPath(path)) << path;
    // The explicit length of 3 keeps the NUL inside the path instead of ending it.
    EXPECT_FALSE(SplitKeyPath(std::string_view("a\0b", 3)));
}

TEST(FileNames, NoNameBecomesAPathOrAHiddenFile)
{
    for (std::string_view name : {"../x", "/etc/passwd", ".", "..", ".lock", "a/b", "%2E%2E", "x\n"}) {
        for (const std::string& file : {EncodeValueName(name), EncodeKeyName(name)}) {
            EXPECT_EQ(file.find('/'), std::string::npos) << file;
            EXPECT_NE(file.front(), '.') << file;
            EXPECT_EQ(file.find('\n'), std::string::npos) << file;
        }
    }
    EXPECT_EQ(EncodeValueName(""), "@");
    // Because the empty name becomes "@", a real "@" is escaped, and so is "%" itself, so that
    // decoding stays unambiguous.
    EXPECT_EQ(EncodeValueName("@"), "%40");
    EXPECT_EQ(EncodeValueName("%2E"), "%252E");
    EXPECT_EQ(EncodeKeyName("Prism Stacks 1.0"), "Prism Stacks 1.0"); // readable as given
    // The dot is escaped, so a key's folder never ends in what looks like a value's type suffix.
    EXPECT_EQ(EncodeKeyName("x.REG_SZ"), "x%2EREG_SZ");               // never taken for a value
    EXPECT_FALSE(ParseValueFileName(EncodeKeyName("x.reg_sz")));
}

TEST(FileNames, TypeSuffixesRoundTrip)
{
    // Covers every kind of type, including unnamed ones up to the largest DWORD.
    for (DWORD type : {0u, 1u, 3u, 4u, 7u, 11u, 42u, 0xffffffffu}) {
        auto parsed = ParseValueFileName("Settings" + TypeSuffix(type));
        ASSERT_TRUE(parsed) << type;
        EXPECT_EQ(parsed->stem, "Settings");
        EXPECT_EQ(parsed->type, type);
    }
    EXPECT_EQ(TypeSuffix(0), ".REG_NONE");
    // The round trip above shows that TypeSuffix never makes any of these forms, and the parser
    // refuses each of them.
    for (const char* other : {"Settings", "Settings.txt", "Settings.REG_4", "Settings.REG_042", "Settings.REG_",
                              "Settings.REG_99999999999", ".REG_NONE"})
        EXPECT_FALSE(ParseValueFileName(other)) << other;
}

TEST(FileNames, MatchIgnoresAsciiCaseOnly)
{
    EXPECT_TRUE(SameName("Software", "SOFTWARE"));
    EXPECT_FALSE(SameName("Software", "Softwar"));
    // Bytes outside ASCII must match exactly, so two sequences that differ in one such byte are
    // different names.
    EXPECT_FALSE(SameName("\xC3\xA9", "\xC3\x89"));
}
