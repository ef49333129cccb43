/*
 * Turns a surface into PNG bytes in memory and, for write_png, into a file. encode_png lays out
 * each row as a filter byte followed by red, green and blue bytes taken from bits 16 to 23, 8 to
 * 15 and 0 to 7 of each pixel, plus an alpha byte when given. It deflates all rows in one zlib
 * call and wraps the result in IHDR, IDAT and IEND chunks after the signature. write_png opens no
 * file when encoding gives nothing.
 */
#include "gfx/png.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

namespace gfx {

namespace {

// Most significant byte first, the order PNG stores lengths, sizes and checksums in; 300 gives 0,
// 0, 1, 44.
void put_u32(std::vector<unsigned char>& out, std::uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

void put_chunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& data)
{
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and data but not the length, so it starts after the length just
    // written.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put_u32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

std::vector<unsigned char> encode_png(const Surface& surface, const unsigned char* alpha)
{
    const int w = surface.width(), h = surface.height();
    if (w <= 0 || h <= 0) return {};

    // Scanlines with filter type 0 (none): simple and exact.
    const std::size_t channels = alpha ? 4 : 3;
    std::vector<unsigned char> raw;
    // Each row is one filter byte plus width times channels bytes; a 2x3 RGB surface gives 3 * (6
    // + 1) = 21.
    raw.reserve(std::size_t(h) * (std::size_t(w) * channels + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        const Pixel* row = surface.row(y);
        for (int x = 0; x < w; ++x) {
            raw.push_back(static_cast<unsigned char>(row[x] >> 16));
            raw.push_back(static_cast<unsigned char>(row[x] >> 8));
            raw.push_back(static_cast<unsigned char>(row[x]));
            // Alpha is read row by row with a stride of the width, so the caller's buffer must
            // hold at least width times height bytes.
            if (alpha) raw.push_back(alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
        }
    }
    // compressBound is the worst case, so compress2 cannot run out of room; the vector is cut to
    // the real size after.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
    packed.resize(packed_size);

    std::vector<unsigned char> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put_u32(header, static_cast<std::uint32_t>(w));
    put_u32(header, static_cast<std::uint32_t>(h));
    // 8 bits, RGB (2) or RGBA (6), deflate, no filter set, no interlace
    header.insert(header.end(), {8, static_cast<unsigned char>(alpha ? 6 : 2), 0, 0, 0});
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});
    return out;
}

bool write_png(const Surface& surface, const std::string& path, const unsigned char* alpha)
{
    std::vector<unsigned char> bytes = encode_png(surface, alpha);
    if (bytes.empty()) return false;
    // The deleter closes the file on every return path.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
}

} // namespace gfx
