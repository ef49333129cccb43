// Text conversion: UTF-8 to code points and back, and code page 1250 both ways.
// Properties: decoding yields only Unicode scalar values; well-formed UTF-8 comes back
// byte for byte and anything decoded re-encodes to the same code points; every code of
// the page that has a character maps back to itself, and every character the page knows
// maps to a code that stands for it.
#include "check.h"
#include "forms/cp1250.h"
#include "text/utf8.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::u32string decoded = text::decode_utf8(text);
    bool replaced = false;
    for (char32_t c : decoded) {
        FUZZ_CHECK(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
        replaced = replaced || c == 0xFFFD;
    }
    const std::string encoded = text::encode_utf8(decoded);
    FUZZ_CHECK(text::decode_utf8(encoded) == decoded);
    if (!replaced) FUZZ_CHECK(encoded == text); // nothing was malformed: nothing may change

    namespace cp = forms::cp1250;
    for (std::uint8_t byte : text) {
        const char32_t c = cp::to_unicode[byte];
        FUZZ_CHECK(c == cp::kUndefined ? cp::from_unicode(c) == -1 : cp::from_unicode(c) == byte);
    }
    for (char32_t c : decoded) {
        const int code = cp::from_unicode(c);
        FUZZ_CHECK(code >= -1 && code <= 255);
        if (code >= 0) FUZZ_CHECK(cp::to_unicode[std::size_t(code)] == c);
    }
    return 0;
}
