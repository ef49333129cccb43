// Code page 1250: every code to its character and back, the Czech letters where they belong.
#include "forms/cp1250.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using forms::cp1250::from_unicode;
using forms::cp1250::kUndefined;
using forms::cp1250::to_unicode;

TEST(CodePage1250, EveryCodeComesBackAndTheFiveUnassignedOnesMapToNothing)
{
    const int unassigned[] = {0x81, 0x83, 0x88, 0x90, 0x98};
    int defined = 0;
    for (int code = 0; code < 256; ++code) {
        char32_t c = to_unicode[std::size_t(code)];
        bool hole = std::find(std::begin(unassigned), std::end(unassigned), code) != std::end(unassigned);
        if (hole) {
            EXPECT_EQ(c, kUndefined) << std::hex << code;
            continue;
        }
        ++defined;
        EXPECT_EQ(from_unicode(c), code) << std::hex << code;
    }
    EXPECT_EQ(defined, 251);
    EXPECT_EQ(from_unicode(kUndefined), -1);
    // The C1 controls that share numbers with the page's upper half are not in it.
    for (char32_t c = 0x80; c < 0xA0; ++c) EXPECT_EQ(from_unicode(c), -1) << std::hex << unsigned(c);
}

TEST(CodePage1250, CzechLettersSitAtTheirCodes)
{
    struct Case {
        char32_t c;
        int code;
    };
    const Case cases[] = {
        {U'š', 0x9A}, {U'ž', 0x9E}, {U'Š', 0x8A}, {U'Ž', 0x8E}, {U'á', 0xE1}, {U'č', 0xE8}, {U'ě', 0xEC}, {U'ř', 0xF8},
        {U'ů', 0xF9}, {U'ý', 0xFD}, {U'í', 0xED}, {U'é', 0xE9}, {U'ú', 0xFA}, {U'ď', 0xEF}, {U'ť', 0x9D}, {U'ň', 0xF2},
        {U'Á', 0xC1}, {U'Č', 0xC8}, {U'Ě', 0xCC}, {U'Ř', 0xD8}, {U'Ů', 0xD9}, {U'Ý', 0xDD}, {U'Í', 0xCD}, {U'É', 0xC9},
        {U'Ú', 0xDA}, {U'Ď', 0xCF}, {U'Ť', 0x8D}, {U'Ň', 0xD2}, {U'€', 0x80}, {U'ˇ', 0xA1}, {U'˙', 0xFF}, {U'A', 0x41},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(from_unicode(c.c), c.code) << std::hex << unsigned(c.c);
        EXPECT_EQ(to_unicode[std::size_t(c.code)], c.c) << std::hex << c.code;
    }
    // Letters of other pages have no code here.
    for (char32_t c : {U'Ж', U'å', U'ø', U'中', U'😀'}) EXPECT_EQ(from_unicode(c), -1) << std::hex << unsigned(c);
}

} // namespace
