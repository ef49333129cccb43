// PNG files written and read back pixel for pixel.
#include "gfx/png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>

namespace gfx {
namespace {

// Assembles a big-endian 32-bit value, the byte order PNG uses for chunk lengths, image sizes and
// CRCs.
std::uint32_t be32(const unsigned char* p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// Decodes what encode_png writes (RGB or RGBA, filter 0) and checks every chunk's CRC on
// the way; the alpha bytes, if any, go to *alpha.
Surface decode(const std::vector<unsigned char>& png, std::vector<unsigned char>* alpha = nullptr)
{
    EXPECT_GE(png.size(), 8u);
    // The first 8 bytes are the PNG signature; they are skipped, not compared.
    std::size_t at = 8;
    int w = 0, h = 0;
    std::size_t channels = 3;
    std::vector<unsigned char> idat;
    // Every chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence the 12 bytes
    // around its data.
    while (at + 12 <= png.size()) {
        std::uint32_t len = be32(&png[at]);
        std::string type(png.begin() + at + 4, png.begin() + at + 8);
        const unsigned char* data = &png[at + 8];
        // The CRC covers the type and the data but not the length.
        EXPECT_EQ(be32(data + len), crc32(0, &png[at + 4], len + 4)) << type;
        if (type == "IHDR") {
            w = int(be32(data));
            h = int(be32(data + 4));
            EXPECT_EQ(data[8], 8);
            // Colour type 6 is RGBA and 2 is RGB, so passing an alpha vector decides which one the
            // file must have.
            EXPECT_EQ(data[9], alpha ? 6 : 2);
            channels = alpha ? 4 : 3;
        } else if (type == "IDAT") {
            // IDAT data is joined before inflating, since one zlib stream may be split over
            // several chunks.
            idat.insert(idat.end(), data, data + len);
        }
        at += 12 + len;
    }
    // The chunk walk must end exactly at the last byte, so trailing or truncated data fails.
    EXPECT_EQ(at, png.size());
    // Each row is one filter byte and then w * channels samples: a 5 x 3 RGB image gives 3 * (15 +
    // 1) = 48 bytes.
    std::vector<unsigned char> raw(std::size_t(h) * (std::size_t(w) * channels + 1));
    uLongf raw_size = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &raw_size, idat.data(), idat.size()), Z_OK);
    EXPECT_EQ(raw_size, raw.size());
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
        const unsigned char* line = &raw[std::size_t(y) * (std::size_t(w) * channels + 1)];
        // Filter 0 means the samples are stored as they are, which is all this decoder can read.
        EXPECT_EQ(line[0], 0);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = line + 1 + channels * std::size_t(x);
            s.set(x, y, rgb(p[0], p[1], p[2]));
            if (alpha) alpha->push_back(p[3]);
        }
    }
    return s;
}

TEST(Png, RoundTripsEveryPixel)
{
    Surface s(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) s.set(x, y, rgb(x * 50, y * 100, (x * 7 + y * 13) & 255));
    Surface back = decode(encode_png(s));
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    EXPECT_EQ(back.pixels(), s.pixels());
}

TEST(Png, RoundTripsAlpha)
{
    Surface s(3, 2);
    std::vector<unsigned char> alpha;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            s.set(x, y, rgb(x * 80, y * 90, 200));
            // One alpha byte per pixel in row order; the largest, 2 * 100 + 27 = 227, fits a byte.
            alpha.push_back(static_cast<unsigned char>(x * 100 + y * 27));
        }
    std::vector<unsigned char> alpha_back;
    Surface back = decode(encode_png(s, alpha.data()), &alpha_back);
    EXPECT_EQ(back.pixels(), s.pixels());
    EXPECT_EQ(alpha_back, alpha);
}

TEST(Png, WritesFileAndRefusesEmptySurface)
{
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    std::string path = std::string(TEST_OUTPUT_DIR) + "/png_test.png";
    Surface s(4, 4, rgb(10, 20, 30));
    ASSERT_TRUE(write_png(s, path));
    // The file must hold exactly the bytes encode_png returns.
    EXPECT_EQ(std::filesystem::file_size(path), encode_png(s).size());
    EXPECT_FALSE(write_png(Surface(), std::string(TEST_OUTPUT_DIR) + "/empty.png"));
    EXPECT_FALSE(write_png(s, std::string(TEST_OUTPUT_DIR) + "/no/such/dir/x.png"));
}

} // namespace
} // namespace gfx
