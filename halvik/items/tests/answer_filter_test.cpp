// The answer filter: what every typed code of code page 1250 becomes, and the same rule
// applied to pasted text.
#include "halvik/items/answer_filter.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using halvik::FilterAnswerKey;
using halvik::FilterAnswerText;

// The code each code becomes; 0 means discarded. Rows of 16 codes.
constexpr std::array<int, 256> kFiltered{
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  0,   0,   0,   // 00
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   // 10
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   // 20
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   // 30
    0,   65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  // 40
    80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  0,   0,   0,   0,   0,   // 50
    0,   65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  // 60
    80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  0,   0,   0,   0,   0,   // 70
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   // 80
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   138, 155, 140, 141, 142, 0,   // 90
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   // A0
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   // B0
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, // C0
    208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, // D0
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, // E0
    208, 209, 210, 211, 212, 213, 214, 247, 216, 217, 218, 219, 220, 221, 0,   0,   // F0
};

TEST(FilterAnswerKey, EveryCodeOfTheCodePage)
{
    for (int code = 0; code < 256; ++code) EXPECT_EQ(FilterAnswerKey(code), kFiltered[std::size_t(code)]) << code;
}

TEST(FilterAnswerText, PastedTextKeepsWhatTypingCouldHaveProduced)
{
    struct Case {
        const char* pasted;
        const char* kept;
    };
    for (auto [pasted, kept] : std::array<Case, 8>{{
             {"zát", "ZÁT"},
             {"ZÁT", "ZÁT"},
             {"u ž-k a", "UŽKA"},
             {"Ž1?", "Ž"},     // typing ž leaves Ž
             {"ŠŚŤŹ", "ŠŚŤ"},  // there is no ź to type for Ź
             {"ß×÷›", "ß×÷›"}, // no capital of their own, kept as typed
             {"pĳ\tфа", "P"},  // outside the code page, control codes
             {"", ""},
         }})
        EXPECT_EQ(FilterAnswerText(pasted), kept) << pasted;
}

} // namespace
