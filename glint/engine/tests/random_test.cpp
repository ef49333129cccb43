// The random numbers: the generator's draws from a known seed, and RandomUpTo's range.
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, SeededWithZeroFirstDrawIs38)
{
    SeedRandom(0);
    EXPECT_EQ(DrawRandom(), 38);
    EXPECT_EQ(RandomState(), 2531011u);
}

TEST(Random, DrawsAreTheHighBitsOfTheNextState)
{
    SeedRandom(12345);
    std::uint32_t s = 12345;
    for (int i = 0; i < 1000; ++i) {
        s = s * 214013u + 2531011u;
        ASSERT_EQ(DrawRandom(), int((s >> 16) & 32767u));
    }
}

constexpr std::uint32_t Step(std::uint32_t s) { return s * 214013u + 2531011u; }

// The generator's step run backwards.
constexpr std::uint32_t Unstep(std::uint32_t s)
{
    std::uint32_t inverse = 214013u; // Newton's iteration for the inverse modulo 2^32
    for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
    return (s - 2531011u) * inverse;
}

// A seed whose next two draws are first and second.
static std::uint32_t SeedForDraws(int first, int second)
{
    for (std::uint32_t low = 0; low < 0x10000u; ++low) {
        const std::uint32_t s1 = (std::uint32_t(first) << 16) | low;
        if (int((Step(s1) >> 16) & 32767u) == second) return Unstep(s1);
    }
    ADD_FAILURE() << "no seed for " << first << ", " << second;
    return 0;
}

TEST(Random, RandomUpToRejectsDrawsPastTheLastWholeBucket)
{
    // n = 5: the step is 32767 / 6 = 5461, so draws of 32766 and 32767 give 6 and are
    // drawn again; 32765 is the last that gives 5.
    struct Case {
        int first, second, expected, draws;
    };
    for (const Case& c : {Case{32766, 100, 0, 2}, Case{32767, 11000, 2, 2}, Case{32765, 0, 5, 1}}) {
        const std::uint32_t seed = SeedForDraws(c.first, c.second);
        SeedRandom(seed);
        EXPECT_EQ(RandomUpTo(5), c.expected) << "first draw " << c.first;
        std::uint32_t s = seed;
        for (int i = 0; i < c.draws; ++i) s = Step(s);
        EXPECT_EQ(RandomState(), s) << "first draw " << c.first;
    }
    SeedRandom(SeedForDraws(32767, 32767));
    EXPECT_EQ(RandomUpTo(0), 0); // n = 0: the step is 32767, and only 32767 itself is rejected
}

TEST(Random, RandomUpToCoversItsRangeAndNothingElse)
{
    SeedRandom(7);
    for (int n : {0, 1, 5, 19}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = RandomUpTo(n);
            ASSERT_GE(v, 0);
            ASSERT_LE(v, n);
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), n + 1) << "n = " << n;
    }
}
