#include "engine/random.h"

namespace {
std::uint32_t state = 1; // the state before the first seeding
}

void SeedRandom(std::uint32_t seed) { state = seed; }

std::uint32_t RandomState() { return state; }

int DrawRandom()
{
    state = state * 214013u + 2531011u;
    return int((state >> 16) & 32767u);
}

int RandomUpTo(int n)
{
    // Draws past the last whole bucket are rejected so every value is equally likely.
    const int step = 32767 / (n + 1);
    for (;;) {
        const int q = DrawRandom() / step;
        if (q <= n) return q;
    }
}
