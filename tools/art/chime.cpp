#include "art/chime.h"

#include <cmath>
#include <numbers>

namespace art {

std::vector<std::uint8_t> chime_samples_u8()
{
    constexpr double pi = std::numbers::pi;
    // A bright bell-like tone: a fundamental, its octave and a soft inharmonic partial
    // that gives the shimmer; the upper partials die away faster, so the tail is pure.
    struct Partial {
        double freq, amp, decay; // Hz, relative, seconds to 1/e
    };
    const Partial partials[] = {
        {1568.0, 1.00, 0.045}, // G6
        {3136.0, 0.32, 0.022},
        {4327.7, 0.12, 0.012}, // 2.76 x: the bell's metallic edge
        {2349.3, 0.18, 0.030}, // a fifth above, for a friendlier chord colour
    };
    const int attack = 28;   // about 2.5 ms: quick but without a click
    const int release = 220; // the last 20 ms fade to silence
    std::vector<std::uint8_t> out(chime_samples);
    for (int i = 0; i < chime_samples; ++i) {
        double t = double(i) / chime_rate;
        double v = 0;
        for (const Partial& p : partials) v += p.amp * std::exp(-t / p.decay) * std::sin(2 * pi * p.freq * t);
        double env = 1.0;
        if (i < attack) env = 0.5 - 0.5 * std::cos(pi * i / attack);
        int left = chime_samples - 1 - i;
        if (left < release) env *= 0.5 - 0.5 * std::cos(pi * left / release);
        double s = 128.0 + 74.0 * env * v;
        out[std::size_t(i)] = std::uint8_t(std::lround(std::fmin(255.0, std::fmax(0.0, s))));
    }
    return out;
}

static void put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
static void put16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
static void put_tag(std::vector<std::uint8_t>& b, const char* tag)
{
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(tag[i]));
}

std::vector<std::uint8_t> wave_image(const std::vector<std::uint8_t>& samples, int rate)
{
    std::vector<std::uint8_t> b;
    b.reserve(44 + samples.size() + 1);
    std::uint32_t data = std::uint32_t(samples.size());
    put_tag(b, "RIFF");
    put32(b, 36 + data + (data & 1));
    put_tag(b, "WAVE");
    put_tag(b, "fmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, std::uint32_t(rate));
    put32(b, std::uint32_t(rate)); // bytes per second
    put16(b, 1);                   // block align
    put16(b, 8);                   // bits per sample
    put_tag(b, "data");
    put32(b, data);
    for (std::uint8_t s : samples) b.push_back(s);
    if (data & 1) b.push_back(0); // chunks are word aligned
    return b;
}

} // namespace art
