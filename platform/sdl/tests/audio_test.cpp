// The SDL host's sound: how long playing lasts, formats and devices it cannot use, quiet stderr.
#include "sdl/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

// A quiet 8-bit mono sound of the kind the game plays: 1,276 samples at 11,000 Hz.
std::vector<std::uint8_t> silence(std::size_t bytes) { return std::vector<std::uint8_t>(bytes, 0x80); }

class SdlAudio : public testing::Test {
protected:
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudio, PlayingLastsTheSoundsDuration)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdlhost::SoundPlayer player;
    auto data = silence(1276);
    host::PcmSound sound{11000, 1, 8, data};
    ASSERT_EQ(sound.duration_ms(), 116);

    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(player.play(sound));
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(took.count(), sound.duration_ms());
    EXPECT_NE(player.close_due(), 0u) << "the device stays open for the next sound";

    // Another format opens the device again.
    auto wide = silence(4 * 441);
    EXPECT_TRUE(player.play({44100, 2, 16, wide}));
}

TEST_F(SdlAudio, FormatsItCannotPlayFail)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdlhost::SoundPlayer player;
    auto data = silence(100);
    EXPECT_FALSE(player.play({11000, 1, 12, data}));
    EXPECT_FALSE(player.play({0, 1, 8, data}));
    EXPECT_FALSE(player.play({11000, 0, 8, data}));
}

TEST_F(SdlAudio, NoDeviceFailsQuietly)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sdlhost::SoundPlayer player;
    auto data = silence(1276);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(player.play({11000, 1, 8, data}));
    EXPECT_FALSE(player.play({11000, 1, 8, data})) << "and keeps failing";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SdlAudio, LibraryNoiseStaysOffStderrAndStderrComesBack)
{
    // On a machine without a sound card ALSA complains on stderr while SDL tries it.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    sdlhost::SoundPlayer player;
    auto data = silence(110);
    testing::internal::CaptureStderr();
    player.play({11000, 1, 8, data});
    std::fputs("after\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
}

} // namespace
