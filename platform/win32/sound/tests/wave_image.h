#pragma once
// Builds RIFF WAVE images chunk by chunk, broken ones included.
#include <cstdint>
#include <string>
#include <vector>

namespace wavetest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, unsigned v) { b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
inline void Put32(Bytes& b, std::uint32_t v)
{
    b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
}

struct Chunk {
    std::string id;
    Bytes body;
    std::int64_t declared = -1; // size written in the header; -1 for the body's size
    bool pad = true;            // add the pad byte after an odd body
};

inline Chunk Fmt(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits, int align = -1)
{
    Bytes b;
    Put16(b, format);
    Put16(b, channels);
    Put32(b, rate);
    unsigned block = align >= 0 ? unsigned(align) : channels * bits / 8;
    Put32(b, rate * block);
    Put16(b, block);
    Put16(b, bits);
    return {"fmt ", b};
}

inline Chunk Data(std::size_t n, std::uint8_t seed = 0)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t(128 + ((i * 37 + seed) % 64) - 32);
    return {"data", b};
}

// riff_size -1: the real size of what follows the first 8 bytes.
inline Bytes Image(const std::vector<Chunk>& chunks, std::int64_t riff_size = -1, const char* riff = "RIFF",
                   const char* wave = "WAVE")
{
    Bytes body(wave, wave + 4);
    for (const auto& c : chunks) {
        body.insert(body.end(), c.id.begin(), c.id.end());
        Put32(body, std::uint32_t(c.declared >= 0 ? std::uint64_t(c.declared) : c.body.size()));
        body.insert(body.end(), c.body.begin(), c.body.end());
        if (c.pad && c.body.size() % 2) body.push_back(0);
    }
    Bytes out(riff, riff + 4);
    Put32(out, std::uint32_t(riff_size >= 0 ? std::uint64_t(riff_size) : body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The sound of the game: 8-bit mono, 11,000 samples per second, 1,276 samples.
inline Bytes GameSound() { return Image({Fmt(1, 1, 11000, 8), Data(1276)}); }

} // namespace wavetest
