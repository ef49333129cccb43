// Playing a sound: a good image is heard before the call returns, a bad one fails at once.
#include "mmsystem.h"
#include "host/headless.h"
#include "wave_image.h"

#include <gtest/gtest.h>

using namespace wavetest;

namespace {

// Each test gets a fresh HeadlessHost that the host layer owns; headless is a borrowed pointer
// used to inspect it, and TearDown uninstalls the host.
class Playing : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto h = std::make_unique<host::HeadlessHost>();
        headless = h.get();
        host::install(std::move(h));
    }
    void TearDown() override { host::install(nullptr); }
    host::HeadlessHost* headless = nullptr;
};

// Passes the image's bytes where sndPlaySoundA expects a string, as SND_MEMORY callers do.
LPCSTR AsSound(const Bytes& image) { return reinterpret_cast<LPCSTR>(image.data()); }

} // namespace

TEST_F(Playing, AGoodImageIsHeardBeforeTheCallReturns)
{
    Bytes image = GameSound();
    EXPECT_EQ(sndPlaySoundA(AsSound(image), SND_MEMORY | SND_SYNC | SND_NODEFAULT), TRUE);
    // The headless clock advances by the sound's length before the call returns: 1276 samples at
    // 11000 per second is 116 ms.
    EXPECT_EQ(headless->now_ms(), 116);
    ASSERT_EQ(headless->sounds().size(), 1u);
    const auto& s = headless->sounds()[0];
    EXPECT_EQ(s.rate, 11000);
    EXPECT_EQ(s.channels, 1);
    EXPECT_EQ(s.bits, 8);
    // The samples start after 44 header bytes: 12 for RIFF, 8 plus 16 for fmt, and 8 for the data
    // chunk's header.
    EXPECT_EQ(s.data, Bytes(image.begin() + 44, image.end()));
}

TEST_F(Playing, WhatCannotBePlayedFailsAtOnce)
{
    Bytes good = GameSound();
    Bytes twelve_bit = Image({Fmt(1, 1, 11000, 12, 2), Data(10)});
    EXPECT_EQ(sndPlaySoundA(AsSound(twelve_bit), SND_MEMORY), FALSE);
    EXPECT_EQ(sndPlaySoundA(AsSound(good), SND_SYNC), FALSE);              // a file name or alias
    EXPECT_EQ(sndPlaySoundA(AsSound(good), SND_MEMORY | SND_LOOP), FALSE); // cannot loop
    headless->set_sound_available(false);
    EXPECT_EQ(sndPlaySoundA(AsSound(good), SND_MEMORY), FALSE); // no device
    // None of the failures reached the host: the clock never moved and no sound was recorded. A
    // null sound returns TRUE.
    EXPECT_EQ(headless->now_ms(), 0);
    EXPECT_TRUE(headless->sounds().empty());
    EXPECT_EQ(sndPlaySoundA(nullptr, 0), TRUE);
}
