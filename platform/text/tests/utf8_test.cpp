// UTF-8: Czech text decoded and encoded again, malformed bytes replaced.
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(Utf8, DecodesCzechAndRoundTrips)
{
    const std::string czech = "Váš výsledek: ĚŠČŘŽÝÁÍÉŮÚĎŤŇ";
    const std::u32string cps = decode_utf8(czech);
    EXPECT_EQ(cps.size(), 28u);
    EXPECT_EQ(cps[1], U'á');
    EXPECT_EQ(cps[14], U'Ě');
    EXPECT_EQ(encode_utf8(cps), czech);
    EXPECT_EQ(decode_utf8("\xF0\x9F\x98\x80"), std::u32string(1, char32_t(0x1F600)));
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters)
{
    struct Case {
        std::string in;
        std::u32string out;
    };
    const Case cases[] = {
        {"a\x80"
         "b",
         U"a\uFFFDb"},       // stray continuation byte
        {"\xC4", U"\uFFFD"}, // truncated at the end
        {"\xC4"
         "A",
         U"\uFFFDA"},                            // truncated before a plain letter
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // surrogate
        {"\xFF", U"\uFFFD"},
        {"\x9A\xE8", U"\uFFFD\uFFFD"}, // code page 1250 bytes are not UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(decode_utf8(c.in), c.out) << c.in;
}

} // namespace
} // namespace text
