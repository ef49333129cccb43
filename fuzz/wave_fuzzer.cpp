// The WAVE parser behind sndPlaySoundA. Properties: a sound it accepts is plain PCM
// whose samples lie inside the image and come in whole frames; bytes after the image's
// own RIFF length change nothing; reading the image from its start alone (its length
// taken from the header) gives the same sound.
#include "check.h"
#include "win32/testing.h"

#include <cstdint>
#include <span>
#include <vector>

namespace {

using Sound = std::optional<host::PcmSound>;

// The same sound, its samples at the same place in the image each was read from.
bool Same(const Sound& a, const std::uint8_t* image_a, const Sound& b, const std::uint8_t* image_b)
{
    if (!a || !b) return !a && !b;
    return a->rate == b->rate && a->channels == b->channels && a->bits == b->bits && a->data.size() == b->data.size() &&
           a->data.data() - image_a == b->data.data() - image_b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using win32::sound::ParseWave;
    const std::span<const std::uint8_t> image(data, size);
    const auto sound = ParseWave(image);
    if (sound) {
        FUZZ_CHECK(sound->channels == 1 || sound->channels == 2);
        FUZZ_CHECK(sound->bits == 8 || sound->bits == 16);
        FUZZ_CHECK(sound->rate >= 1000 && sound->rate <= 192000);
        FUZZ_CHECK(!sound->data.empty() && sound->data.size() % std::size_t(sound->channels * sound->bits / 8) == 0);
        FUZZ_CHECK(sound->data.data() >= data && sound->data.data() + sound->data.size() <= data + size);
    }

    // The same image in a larger block, garbage after it.
    std::vector<std::uint8_t> larger(image.begin(), image.end());
    larger.insert(larger.end(), 64, 0xA5);
    const std::span<const std::uint8_t> within(larger.data(), size);
    FUZZ_CHECK(Same(sound, data, ParseWave(within), larger.data()));
    if (size >= 8) {
        const std::size_t riff_end =
            std::size_t(data[4] | data[5] << 8 | data[6] << 16 | std::uint32_t(data[7]) << 24) + 8;
        if (riff_end <= size) {
            FUZZ_CHECK(Same(ParseWave(larger), larger.data(), ParseWave(within), larger.data()));
            FUZZ_CHECK(Same(sound, data, win32::sound::ParseWaveAt(data), data));
        }
    }
    return 0;
}
