#pragma once
// The "pling" played when a group of blocks vanishes, and its RIFF WAVE image.
#include <cstdint>
#include <vector>

namespace art {

constexpr int chime_rate = 11000;   // samples per second
constexpr int chime_samples = 1276; // about 0.116 s

// 8-bit unsigned samples (128 is silence): quick attack, smooth decay, silent at both ends.
std::vector<std::uint8_t> chime_samples_u8();
// A complete RIFF WAVE file: PCM, mono, 8 bits, chime_rate, the given samples.
std::vector<std::uint8_t> wave_image(const std::vector<std::uint8_t>& samples, int rate);

} // namespace art
