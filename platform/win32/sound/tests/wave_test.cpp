// WAVE images: plain PCM read, malformed images refused.
#include "win32/sound/wave.h"
#include "wave_image.h"

#include <gtest/gtest.h>

#include <memory>

using namespace wavetest;
using win32::sound::ParseWave;
using win32::sound::ParseWaveAt;

namespace {

// A heap block of exactly the image's size, so that reading past it is caught.
std::optional<host::PcmSound> ParseExact(const Bytes& image)
{
    // The copy lives in a new heap block of exactly the image's size, unlike the vector, which may
    // have spare capacity behind its data.
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[image.size()]);
    std::copy(image.begin(), image.end(), copy.get());
    auto viaSpan = ParseWave({copy.get(), image.size()});
    // Only an image whose RIFF size fits the block may be given by its start alone.
    bool fits =
        image.size() >= 8 &&
        std::uint64_t(image[4] | image[5] << 8 | image[6] << 16 | std::uint64_t(image[7]) << 24) + 8 <= image.size();
    // ParseWaveAt trusts the header's length, so it is tried only when the RIFF size plus 8 fits
    // in the block. Otherwise the span result is reused, so the check below trivially holds.
    auto viaStart = fits ? ParseWaveAt(copy.get()) : viaSpan;
    // Both entry points must agree on whether the image is accepted.
    EXPECT_EQ(viaSpan.has_value(), viaStart.has_value());
    if (viaSpan) {
        // Point the samples back into the caller's image for comparison.
        viaSpan->data = std::span(image.data() + (viaSpan->data.data() - copy.get()), viaSpan->data.size());
    }
    // The result's sample span now points into the caller's image, so tests can compare addresses
    // against it.
    return viaSpan;
}

} // namespace

TEST(Wave, ReadsPlainPcmImages)
{
    struct Case {
        const char* what;
        Bytes image;
        int rate, channels, bits;
        std::size_t bytes;
    } cases[] = {
        {"game sound", GameSound(), 11000, 1, 8, 1276},
        {"16-bit stereo", Image({Fmt(1, 2, 44100, 16), Data(400)}), 44100, 2, 16, 400},
        {"odd chunk before data, padded", Image({Fmt(1, 1, 8000, 8), {"LIST", {1, 2, 3}}, Data(10)}), 8000, 1, 8, 10},
        {"data first, odd size, padded", Image({Data(1275), Fmt(1, 1, 11000, 8)}), 11000, 1, 8, 1275},
        {"odd data without its pad byte at the end", Image({Fmt(1, 1, 11000, 8), {"data", Data(7).body, -1, false}}),
         11000, 1, 8, 7},
        {"partial last frame dropped", Image({Fmt(1, 2, 22050, 16), Data(403)}), 22050, 2, 16, 400},
        {"longer fmt chunk",
         Image({{"fmt ",
                 [] {
                     // An 18-byte fmt body is accepted, because only its first 16 bytes are read.
                     auto b = Fmt(1, 1, 8000, 8).body;
                     b.resize(18);
                     return b;
                 }()},
                Data(4)}),
         8000, 1, 8, 4},
    };
    for (const auto& c : cases) {
        auto sound = ParseExact(c.image);
        ASSERT_TRUE(sound) << c.what;
        EXPECT_EQ(sound->rate, c.rate) << c.what;
        EXPECT_EQ(sound->channels, c.channels) << c.what;
        EXPECT_EQ(sound->bits, c.bits) << c.what;
        EXPECT_EQ(sound->data.size(), c.bytes) << c.what;
    }
    auto game = GameSound();
    auto sound = ParseExact(game);
    ASSERT_TRUE(sound);
    // No copy is made: the samples are the data chunk's bytes, 44 bytes into the image.
    EXPECT_EQ(sound->data.data(), game.data() + 44); // the samples themselves, in place
    // 1276 samples at 11000 per second is 116 ms.
    EXPECT_EQ(sound->duration_ms(), 116);
}

TEST(Wave, RefusesMalformedImages)
{
    Bytes game = GameSound();
    struct Case {
        const char* what;
        Bytes image;
    } cases[] = {
        {"not RIFF", Image({Fmt(1, 1, 11000, 8), Data(10)}, -1, "RIFX")},
        {"not WAVE", Image({Fmt(1, 1, 11000, 8), Data(10)}, -1, "RIFF", "AVI ")},
        {"truncated fmt", Image({{"fmt ", Bytes(14)}, Data(10)})},
        {"fmt larger than the image", Image({{"fmt ", Fmt(1, 1, 11000, 8).body, 4000}, Data(10)})},
        {"data larger than the RIFF size", Image({Fmt(1, 1, 11000, 8), {"data", Data(10).body, 11}})},
        {"data of 4 GB", Image({Fmt(1, 1, 11000, 8), {"data", Data(10).body, 0xFFFFFFF0}})},
        {"RIFF size cuts the data", Image({Fmt(1, 1, 11000, 8), Data(100)}, 4 + 24 + 8 + 50)},
        {"RIFF size too small for WAVE", Image({}, 2)},
        {"not PCM", Image({Fmt(3, 1, 11000, 8), Data(10)})},
        {"extensible format", Image({Fmt(0xFFFE, 1, 11000, 8), Data(10)})},
        {"12-bit", Image({Fmt(1, 1, 11000, 12, 2), Data(10)})},
        {"24-bit", Image({Fmt(1, 1, 11000, 24), Data(12)})},
        {"three channels", Image({Fmt(1, 3, 11000, 8), Data(12)})},
        {"no channels", Image({Fmt(1, 0, 11000, 8, 1), Data(12)})},
        {"rate 0", Image({Fmt(1, 1, 0, 8), Data(10)})},
        {"block align lies", Image({Fmt(1, 1, 11000, 8, 4), Data(12)})},
        {"no fmt", Image({Data(10)})},
        {"no data", Image({Fmt(1, 1, 11000, 8)})},
        {"empty data", Image({Fmt(1, 1, 11000, 8), Data(0)})},
        {"less than one frame", Image({Fmt(1, 2, 11000, 16), Data(3)})},
        {"two fmt chunks", Image({Fmt(1, 1, 11000, 8), Fmt(1, 2, 11000, 16), Data(10)})},
        {"header only", Bytes(game.begin(), game.begin() + 12)},
        {"chunk header cut", Image({Fmt(1, 1, 11000, 8), {"da", {}, -1}})},
        {"odd chunk not padded before the next", Image({{"data", Data(1275).body, -1, false}, Fmt(1, 1, 11000, 8)})},
    };
    // Every case must fail through both the span and, where it applies, the start pointer.
    for (const auto& c : cases) EXPECT_FALSE(ParseExact(c.image)) << c.what;

    // An image in memory is known only by its RIFF size: past the first 8 bytes nothing
    // is read when that size is absurd, and a short buffer is refused when the length is known.
    Bytes huge = Image({Fmt(1, 1, 11000, 8), Data(10)}, 0x7FFFFFFF);
    // A RIFF size of 0x7FFFFFFF plus 8 exceeds kMaxImageSize, so the image is refused before a
    // span of that length is made.
    EXPECT_FALSE(ParseWaveAt(huge.data()));
    // With the length known, one byte short of the RIFF size is refused.
    EXPECT_FALSE(ParseWave({game.data(), game.size() - 1}));
    EXPECT_FALSE(ParseWaveAt(nullptr));
    const std::uint8_t tiny[4] = {'R', 'I', 'F', 'X'};
    // Only 4 bytes exist, and the tag check refuses them before the size field is read.
    EXPECT_FALSE(ParseWaveAt(tiny));
}
