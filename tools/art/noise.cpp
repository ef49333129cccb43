/*
 * Integer hashes grown into smooth noise: hash2 mixes a lattice point and seed into 32 bits,
 * unit_hash scales that to [0, 1), value_noise eases between a cell's four corners, and fbm sums
 * octaves of it.
 */
#include "art/noise.h"

#include <cmath>

namespace art {

std::uint32_t hash32(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

std::uint32_t hash2(int x, int y, std::uint32_t seed)
{
    return hash32(std::uint32_t(x) * 0x8da6b343U ^ hash32(std::uint32_t(y) * 0xd8163841U ^ seed));
}

// The top 24 bits over 2^24, so the largest value stays below 1.
double unit_hash(int x, int y, std::uint32_t seed) { return double(hash2(x, y, seed) >> 8) / double(1u << 24); }

double value_noise(double x, double y, std::uint32_t seed)
{
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = x - x0, fy = y - y0;
    double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    double a = unit_hash(x0, y0, seed), b = unit_hash(x0 + 1, y0, seed);
    double c = unit_hash(x0, y0 + 1, seed), d = unit_hash(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double fbm(double x, double y, std::uint32_t seed, int octaves, double gain)
{
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * value_noise(x, y, seed + std::uint32_t(i) * 7919U);
        total += weight;
        weight *= gain;
        // The offset keeps the finer octaves' lattice points off the coarser ones.
        x = x * 2.0 + 17.3;
        y = y * 2.0 + 5.1;
    }
    return sum / total;
}

} // namespace art
