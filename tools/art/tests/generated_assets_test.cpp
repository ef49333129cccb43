// The generated assets have the formats and sizes the programs rely on.
#include "glint_art.h"
#include "halvik_art.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// p[3] is widened to 32 bits before the shift by 24, so a high byte of 128 or more never shifts
// into the sign bit of an int.
std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Each offset follows the 44-byte header of a plain PCM WAV file.
TEST(GlintAssets, WaveIsPcmMono8Bit11000HzOf1276Samples)
{
    const std::uint8_t* w = glint_art::wave_126;
    // This is an ASSERT so that the header reads below never run past a shorter buffer.
    ASSERT_GE(glint_art::wave_126_size, 44u);
    EXPECT_EQ(0, std::memcmp(w, "RIFF", 4));
    // The RIFF size counts everything after its first 8 bytes: 44 + 1276 - 8 = 1312.
    EXPECT_EQ(le32(w + 4), glint_art::wave_126_size - 8);
    EXPECT_EQ(0, std::memcmp(w + 8, "WAVEfmt ", 8));
    EXPECT_EQ(le32(w + 16), 16u);    // fmt chunk size
    EXPECT_EQ(le16(w + 20), 1);      // PCM
    EXPECT_EQ(le16(w + 22), 1);      // mono
    EXPECT_EQ(le32(w + 24), 11000u); // samples per second
    // Bytes per second equals the sample rate times the block align: 11000 × 1.
    EXPECT_EQ(le32(w + 28), 11000u); // bytes per second
    EXPECT_EQ(le16(w + 32), 1);      // block align
    EXPECT_EQ(le16(w + 34), 8);      // bits per sample
    EXPECT_EQ(0, std::memcmp(w + 36, "data", 4));
    // This is an ASSERT because the sample checks below index 1276 bytes past the header.
    ASSERT_EQ(le32(w + 40), 1276u);
    // 1276 is even: no pad byte follows.
    EXPECT_EQ(glint_art::wave_126_size, 44u + 1276u);
    // Silence (128) at both ends: no click when playing starts or stops.
    EXPECT_EQ(w[44], 128);
    // The last sample sits at byte 44 + 1275 = 1319.
    EXPECT_EQ(w[44 + 1275], 128);
    // And it is not silent in between.
    int loudest = 0;
    // 8-bit samples are unsigned around 128, so a deviation can reach 128; anything above 40
    // counts as audible.
    for (int i = 0; i < 1276; ++i) loudest = std::max(loudest, std::abs(int(w[44 + i]) - 128));
    EXPECT_GT(loudest, 40);
}

// One row per picture. Exactly one of glint and halvik is set, and that choice decides whose
// ArtImage is read.
struct Expected {
    const char* name;
    const glint_art::ArtImage* glint;
    const halvik_art::ArtImage* halvik;
    int width, height;
    bool alpha;
};

TEST(Assets, PicturesHaveTheirSizes)
{
    using namespace glint_art;
    using namespace halvik_art;
    const Expected table[] = {
        {"about_bitmap_113", &about_bitmap_113, nullptr, 200, 200, false},
        {"pause_bitmap_123", &pause_bitmap_123, nullptr, 160, 80, false},
        {"icon_115_32", &icon_115_32, nullptr, 32, 32, true},
        {"icon_115_16", &icon_115_16, nullptr, 16, 16, true},
        {"background", nullptr, &background, 800, 601, false},
        {"button_left_normal", nullptr, &button_left_normal, 33, 25, false},
        {"button_left_disabled", nullptr, &button_left_disabled, 33, 25, false},
        {"button_left_pressed", nullptr, &button_left_pressed, 33, 25, false},
        {"button_right_normal", nullptr, &button_right_normal, 33, 25, false},
        {"button_right_disabled", nullptr, &button_right_disabled, 33, 25, false},
        {"button_right_pressed", nullptr, &button_right_pressed, 33, 25, false},
        {"button_start_normal", nullptr, &button_start_normal, 73, 25, false},
        {"button_start_disabled", nullptr, &button_start_disabled, 73, 25, false},
        {"button_start_pressed", nullptr, &button_start_pressed, 73, 25, false},
        {"button_vysledky_normal", nullptr, &button_vysledky_normal, 73, 25, false},
        {"button_vysledky_disabled", nullptr, &button_vysledky_disabled, 73, 25, false},
        {"button_vysledky_pressed", nullptr, &button_vysledky_pressed, 73, 25, false},
        {"button_konec_normal", nullptr, &button_konec_normal, 73, 25, false},
        {"button_konec_disabled", nullptr, &button_konec_disabled, 73, 25, false},
        {"button_konec_pressed", nullptr, &button_konec_pressed, 73, 25, false},
        {"icon", nullptr, &halvik_art::icon, 32, 32, false},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        // A row with both pointers null would dereference null here.
        int w = e.glint ? e.glint->width : e.halvik->width;
        int h = e.glint ? e.glint->height : e.halvik->height;
        const std::uint32_t* px = e.glint ? e.glint->pixels : e.halvik->pixels;
        const std::uint8_t* alpha = e.glint ? e.glint->alpha : e.halvik->alpha;
        EXPECT_EQ(w, e.width);
        EXPECT_EQ(h, e.height);
        ASSERT_NE(px, nullptr);
        // Every pixel is 0x00RRGGBB.
        std::uint32_t high = 0;
        // ORing the top bytes of all pixels catches any pixel whose top byte is nonzero.
        for (int i = 0; i < w * h; ++i) high |= px[i] & 0xff000000u;
        EXPECT_EQ(high, 0u);
        // This is an ASSERT because the loop below reads w × h alpha bytes.
        ASSERT_EQ(alpha != nullptr, e.alpha);
        if (alpha) {
            // An icon shows its shape: some pixels fully clear, some fully opaque.
            bool clear = false, opaque = false;
            // Both flags must be set; a plane that is uniformly 0 or uniformly 255 fails.
            for (int i = 0; i < w * h; ++i) {
                clear |= alpha[i] == 0;
                opaque |= alpha[i] == 255;
            }
            EXPECT_TRUE(clear);
            EXPECT_TRUE(opaque);
        }
    }
}

} // namespace
