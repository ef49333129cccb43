/*
 * Converts between UTF-8 bytes and code points by hand. Decoding turns each rejected lead byte or
 * sequence into U+FFFD and moves on one byte. Encoding writes surrogates and values above U+10FFFF
 * as U+FFFD.
 */
#include "text/utf8.h"

namespace text {

std::u32string decode_utf8(std::string_view text)
{
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    // One code point per byte is the most a decode can produce.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0, min = 0;
        // The lead byte gives the number of continuation bytes and the smallest value that length
        // may carry; C3 A1 gives (0x03 << 6) | 0x21 = 0xE1, 'á', which is at least 0x80 and is
        // kept.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, min = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        int got = 0;
        // Stops at the first non-continuation byte, so after a truncated sequence that byte is
        // decoded on its own on a later pass.
        while (got < extra && i + 1 + got < text.size() &&
               (static_cast<unsigned char>(text[i + 1 + got]) & 0xC0) == 0x80) {
            cp = cp << 6 | (static_cast<unsigned char>(text[i + 1 + got]) & 0x3F);
            ++got;
        }
        // Overlong forms fall below min: C0 AF gives 0x2F < 0x80, so C0 becomes U+FFFD and AF, now
        // a stray continuation byte, a second one.
        if (got < extra || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i; // resynchronise on the next byte
            continue;
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

std::string encode_utf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // A lone surrogate has no valid UTF-8 form, so it is written as U+FFFD.
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | cp >> 6));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | cp >> 12));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp <= 0x10FFFF) {
            out.push_back(char(0xF0 | cp >> 18));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out += "\xEF\xBF\xBD";
        }
    }
    return out;
}

} // namespace text
