#pragma once
// The game's random numbers: a linear congruential generator with a 32-bit state
// whose draws are 15 bits wide. Seeded only when settings are applied.
#include <cstdint>

void SeedRandom(std::uint32_t seed);
std::uint32_t RandomState();

// Next raw draw, 0..32767.
int DrawRandom();

// Uniform integer in 0..n, for 0 <= n < 32767.
int RandomUpTo(int n);
