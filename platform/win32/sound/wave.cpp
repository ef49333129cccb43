/*
 * Parses RIFF WAVE images into host::PcmSound without copying the samples. ParseWave checks the
 * 12-byte header, cuts the span to the RIFF size and walks the chunks. It takes exactly one fmt
 * and one data chunk and skips all others. parse_format accepts only plain PCM: 1 or 2 channels, 8
 * or 16 bits, a rate from 1000 to 192000 and a block align that matches. The result's samples are
 * the data chunk trimmed to whole frames, still pointing into the image. ParseWaveAt bounds an
 * image known only by its start through its RIFF size, capped at kMaxImageSize, then hands it to
 * ParseWave.
 */
#include "win32/sound/wave.h"

#include <cstring>

namespace win32::sound {

namespace {

// Little-endian; the top byte is widened to 32 bits first, so shifting it by 24 cannot reach an
// int's sign bit.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
bool tag(const std::uint8_t* p, const char (&tag)[5]) { return std::memcmp(p, tag, 4) == 0; }

constexpr std::size_t kHeader = 12;   // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHead = 8; // id, size
constexpr std::uint16_t kFormatPcm = 1;

struct Format {
    int channels = 0, rate = 0, bits = 0, block_align = 0;
};

std::optional<Format> parse_format(std::span<const std::uint8_t> body)
{
    if (body.size() < 16) return std::nullopt;
    const std::uint8_t* p = body.data();
    // fmt body offsets: format 0, channels 2, rate 4, block align 12, bits 14.
    Format f{le16(p + 2), int(le32(p + 4)), le16(p + 14), le16(p + 12)};
    if (le16(p) != kFormatPcm) return std::nullopt;
    if (f.channels != 1 && f.channels != 2) return std::nullopt;
    if (f.bits != 8 && f.bits != 16) return std::nullopt;
    // The raw unsigned rate is compared, so a value above INT_MAX cannot turn negative through
    // int() and slip past.
    if (le32(p + 4) < 1000 || le32(p + 4) > 192000) return std::nullopt;
    // For example, 2 channels of 16 bits need an align of 4.
    if (f.block_align != f.channels * f.bits / 8) return std::nullopt;
    return f;
}

} // namespace

std::optional<host::PcmSound> ParseWave(std::span<const std::uint8_t> image)
{
    if (image.size() < kHeader || !tag(image.data(), "RIFF") || !tag(image.data() + 8, "WAVE")) return std::nullopt;
    // Computed in 64 bits, so a size of 0xFFFFFFFF plus 8 does not wrap.
    std::uint64_t riff_end = std::uint64_t(le32(image.data() + 4)) + 8;
    if (riff_end > image.size() || riff_end < kHeader) return std::nullopt;
    image = image.first(std::size_t(riff_end));

    std::optional<Format> format;
    std::span<const std::uint8_t> samples;
    bool have_data = false;
    std::size_t at = kHeader;
    // at never exceeds image.size(). The loop stops when fewer than 8 bytes remain, and such
    // trailing bytes are ignored.
    while (image.size() - at >= kChunkHead) {
        const std::uint8_t* head = image.data() + at;
        std::uint32_t size = le32(head + 4);
        std::size_t body_at = at + kChunkHead;
        // Compared against the bytes left rather than body_at + size, so a size near 4 GB cannot
        // overflow the sum.
        if (size > image.size() - body_at) return std::nullopt; // runs past the image
        auto body = image.subspan(body_at, size);
        if (tag(head, "fmt ")) {
            if (format) return std::nullopt;
            format = parse_format(body);
            if (!format) return std::nullopt;
        } else if (tag(head, "data")) {
            if (have_data) return std::nullopt;
            samples = body;
            have_data = true;
        }
        // Odd chunks are padded to an even size; the last pad byte may be cut off.
        std::size_t next = body_at + size + (size & 1);
        // A missing final pad byte makes next one past the end; that ends the walk instead of
        // reading on.
        if (next >= image.size()) break;
        at = next;
    }
    if (!format || !have_data) return std::nullopt;
    // For example, 403 bytes with an align of 4 leave 400.
    std::size_t whole = samples.size() - samples.size() % std::size_t(format->block_align);
    if (whole == 0) return std::nullopt;
    return host::PcmSound{format->rate, format->channels, format->bits, samples.first(whole)};
}

std::optional<host::PcmSound> ParseWaveAt(const std::uint8_t* image)
{
    if (!image) return std::nullopt;
    // Read the header piece by piece so that a foreign block is left after its first bytes.
    if (!tag(image, "RIFF")) return std::nullopt;
    // The size field is read only after the tag matched. 64 bits keep the addition from wrapping.
    std::uint64_t length = std::uint64_t(le32(image + 4)) + 8;
    if (length < kHeader || length > kMaxImageSize) return std::nullopt;
    return ParseWave({image, std::size_t(length)});
}

} // namespace win32::sound
