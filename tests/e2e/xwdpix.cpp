// Reads pixels of an X window dump (xwd -root -silent > shot.xwd), exactly:
//   xwdpix SHOT X Y             the colour at (X, Y) as rrggbb
//   xwdpix SHOT X Y W H         rrggbb when the whole rectangle has one colour, else "mixed"
//   xwdpix SHOT find rrggbb     the bounding box "X Y W H" of that colour, or "none"
//   xwdpix SHOT find rrggbb X Y W H   the same within that rectangle (clipped to the screen)
//   xwdpix SHOT ppm OUT         writes the dump as a PPM picture (kept when a test fails)
// Exit status 0, or 2 for a bad dump or bad arguments.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Dump {
    int width = 0, height = 0, bits_per_pixel = 0, bytes_per_line = 0;
    bool msb_first = false;
    std::uint32_t masks[3]{};
    int shifts[3]{};                 // of each mask's lowest bit
    std::vector<unsigned char> data; // the pixel rows
    std::size_t pixels_at = 0;

    std::uint32_t raw(int x, int y) const
    {
        const unsigned char* p =
            data.data() + pixels_at + std::size_t(y) * bytes_per_line + std::size_t(x) * (bits_per_pixel / 8);
        std::uint32_t v = 0;
        int n = bits_per_pixel / 8;
        for (int i = 0; i < n; ++i) v |= std::uint32_t(p[msb_first ? i : n - 1 - i]) << (8 * (n - 1 - i));
        return v;
    }
    // 0xRRGGBB from the visual's masks.
    std::uint32_t rgb(int x, int y) const
    {
        std::uint32_t v = raw(x, y), out = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint32_t bits = (v & masks[i]) >> shifts[i], top = masks[i] >> shifts[i];
            out = out << 8 | (top ? bits * 255 / top : 0);
        }
        return out;
    }
};

std::uint32_t be32(const std::vector<unsigned char>& d, std::size_t at)
{
    return std::uint32_t(d[at]) << 24 | std::uint32_t(d[at + 1]) << 16 | std::uint32_t(d[at + 2]) << 8 | d[at + 3];
}

bool load(const char* path, Dump& dump)
{
    // In one read: a screenshot of a large screen is tens of megabytes, and a wait reads
    // one after another.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    dump.data.resize(std::size_t(in.tellg()));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(dump.data.data()), std::streamsize(dump.data.size()))) return false;
    if (dump.data.size() < 100) return false;
    auto field = [&](int i) { return be32(dump.data, std::size_t(i) * 4); };
    std::uint32_t header_size = field(0), version = field(1), format = field(2);
    if (version != 7 || format != 2) return false; // ZPixmap dumps only
    dump.width = int(field(4));
    dump.height = int(field(5));
    dump.msb_first = field(7) == 1;
    dump.bits_per_pixel = int(field(11));
    dump.bytes_per_line = int(field(12));
    dump.masks[0] = field(14);
    dump.masks[1] = field(15);
    dump.masks[2] = field(16);
    for (int i = 0; i < 3; ++i)
        while (dump.masks[i] && !(dump.masks[i] >> dump.shifts[i] & 1)) ++dump.shifts[i];
    std::uint32_t colours = field(19);
    dump.pixels_at = header_size + std::size_t(colours) * 12;
    if (dump.bits_per_pixel != 24 && dump.bits_per_pixel != 32) return false;
    return dump.data.size() >= dump.pixels_at + std::size_t(dump.height) * std::size_t(dump.bytes_per_line);
}

int usage()
{
    std::fputs("usage: xwdpix SHOT X Y [W H] | xwdpix SHOT find rrggbb [X Y W H] | xwdpix SHOT ppm OUT\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) return usage();
    Dump d;
    if (!load(argv[1], d)) {
        std::fprintf(stderr, "xwdpix: %s is not a 24/32-bit ZPixmap window dump\n", argv[1]);
        return 2;
    }
    std::string verb = argv[2];
    if (verb == "find") {
        std::uint32_t want = std::uint32_t(std::strtoul(argv[3], nullptr, 16));
        int x0 = 0, y0 = 0, x1 = d.width, y1 = d.height;
        if (argc >= 8) {
            x0 = std::max(0, std::atoi(argv[4])), y0 = std::max(0, std::atoi(argv[5]));
            x1 = std::min(d.width, x0 + std::atoi(argv[6])), y1 = std::min(d.height, y0 + std::atoi(argv[7]));
        }
        int l = d.width, t = d.height, r = -1, b = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (d.rgb(x, y) == want) {
                    l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
                }
        if (r < 0)
            std::puts("none");
        else
            std::printf("%d %d %d %d\n", l, t, r - l + 1, b - t + 1);
        return 0;
    }
    if (verb == "ppm") {
        FILE* out = std::fopen(argv[3], "wb");
        if (!out) return 2;
        std::fprintf(out, "P6\n%d %d\n255\n", d.width, d.height);
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) {
                std::uint32_t c = d.rgb(x, y);
                unsigned char px[3] = {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                       static_cast<unsigned char>(c)};
                std::fwrite(px, 1, 3, out);
            }
        return std::fclose(out) == 0 ? 0 : 2;
    }
    int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    int w = argc >= 6 ? std::atoi(argv[4]) : 1, h = argc >= 6 ? std::atoi(argv[5]) : 1;
    if (x < 0 || y < 0 || w < 1 || h < 1 || x + w > d.width || y + h > d.height) {
        std::fprintf(stderr, "xwdpix: %d,%d %dx%d lies outside the %dx%d screen\n", x, y, w, h, d.width, d.height);
        return 2;
    }
    std::uint32_t first = d.rgb(x, y);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (d.rgb(i, j) != first) {
                std::puts("mixed");
                return 0;
            }
    std::printf("%06x\n", first);
    return 0;
}
