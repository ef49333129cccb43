#pragma once
// Deterministic noise: every value is a function of integer coordinates and a seed,
// so the pictures come out the same on every run.
#include <cstdint>

namespace art {

std::uint32_t hash32(std::uint32_t x);
std::uint32_t hash2(int x, int y, std::uint32_t seed);
double unit_hash(int x, int y, std::uint32_t seed); // in [0, 1)

// Smooth value noise in [0, 1], one lattice cell per unit.
double value_noise(double x, double y, std::uint32_t seed);
// Sum of octaves, each twice as fine and `gain` as strong; normalised to [0, 1].
double fbm(double x, double y, std::uint32_t seed, int octaves, double gain = 0.5);

} // namespace art
