/*
 * Renders text as coverage masks in target pixels. font_for asks the font library for a font four
 * times the target em, measure_big sums that font's advances plus tracking, and text_mask draws
 * each glyph white on a surface four times larger, then averages each 4 by 4 block into one mask
 * value. text_width and text_mask_centred go through the same lookup and measurement, so a
 * measured width matches the drawn glyphs. Every call looks the font up again.
 */
#include "art/text.h"

#include "text/font.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace art {
namespace {

constexpr int oversample = 4;

// The font at the oversampled size; warns once when fontconfig substituted another family,
// since the pictures would then not come out as designed.
std::shared_ptr<text::Font> font_for(const TextStyle& style)
{
    text::FontRequest request;
    request.face = style.family;
    // Height is the em scaled to the big surface; em 12 gives -48.
    request.height = -int(std::lround(style.em * oversample));
    request.weight = style.weight;
    if (style.condense != 1.0) {
        auto natural = text::Font::get(request);
        // The width is the natural average letter width times condense; an average of 20 with
        // condense 0.8 requests 16. If the first lookup fails, the width is left unset.
        if (natural) request.width = int(std::lround(natural->metrics().ave_char_width * style.condense));
    }
    auto font = text::Font::get(request);
    if (!font) {
        std::fprintf(stderr, "art: no font for \"%s\"\n", style.family.c_str());
        return nullptr;
    }
    if (font->family() != style.family)
        std::fprintf(stderr, "art: \"%s\" not installed, using \"%s\"\n", style.family.c_str(), font->family().c_str());
    return font;
}

double measure_big(text::Font& font, std::u32string_view text, const TextStyle& style)
{
    double w = 0;
    for (char32_t c : text) w += font.advance(c) + style.tracking * oversample;
    // Tracking comes after every letter but the last, so "ab" gets one gap and empty text measures
    // 0.
    return w - (text.empty() ? 0 : style.tracking * oversample);
}

} // namespace

double text_width(std::u32string_view text, const TextStyle& style)
{
    auto font = font_for(style);
    return font ? measure_big(*font, text, style) / oversample : 0;
}

Mask text_mask(int w, int h, std::u32string_view text, const TextStyle& style, double left, double baseline)
{
    Mask out(w, h);
    auto font = font_for(style);
    if (!font) return out;
    gfx::Surface big(w * oversample, h * oversample, 0);
    const gfx::Region clip(big.bounds());
    double x = left * oversample;
    // Glyphs are placed by their top edge, so the ascent is subtracted from the rounded baseline.
    int top = int(std::lround(baseline * oversample)) - font->metrics().ascent;
    for (char32_t c : text) {
        // Drawing one character at a time lets x keep its fraction, and each glyph is rounded
        // separately.
        font->draw(big, clip, {int(std::lround(x)), top}, std::u32string_view(&c, 1), 0xffffff);
        x += font->advance(c) + style.tracking * oversample;
    }
    for (int y = 0; y < h; ++y)
        for (int xx = 0; xx < w; ++xx) {
            double sum = 0;
            for (int j = 0; j < oversample; ++j)
                for (int i = 0; i < oversample; ++i) sum += big.at(xx * oversample + i, y * oversample + j) & 255;
            // Dividing by 255 times 16, which is 4080, maps a fully covered block to 1.
            out.at(xx, y) = sum / (255.0 * oversample * oversample);
        }
    return out;
}

Mask text_mask_centred(int w, int h, std::u32string_view text, const TextStyle& style, double cx, double baseline)
{
    return text_mask(w, h, text, style, cx - text_width(text, style) / 2, baseline);
}

} // namespace art
