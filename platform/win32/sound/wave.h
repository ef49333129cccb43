#pragma once
// Reading a RIFF WAVE image without ever reading past it.
#include "host/host.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace win32::sound {

// The largest image taken on trust from its own RIFF size (the image in memory has
// no other length): far above any sound a program keeps in its resources.
constexpr std::size_t kMaxImageSize = 64u << 20;

// The PCM sound of a complete image; nullopt when it is malformed or not plain PCM
// (format 1, 8 or 16 bits, 1 or 2 channels). The samples point into the image.
std::optional<host::PcmSound> ParseWave(std::span<const std::uint8_t> image);

// The same for an image known only by its start: its length is read from the RIFF header.
std::optional<host::PcmSound> ParseWaveAt(const std::uint8_t* image);

} // namespace win32::sound
