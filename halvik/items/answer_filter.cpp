#include "halvik/items/answer_filter.h"

#include "forms/cp1250.h"
#include "text/utf8.h"

namespace halvik {

int FilterAnswerKey(int code)
{
    if (code >= 0 && code < 13) return code;
    if (code >= 'A' && code <= 'Z') return code;
    if (code >= 'a' && code <= 'z') return code - 32;
    if (code >= 154 && code <= 158) return code == 155 ? code : code - 16; // š ś ť ž; › stays
    if (code >= 192 && code <= 223) return code;                           // capitals, × and ß
    if (code >= 224 && code <= 253) return code == 247 ? code : code - 32; // ŕ to ý; ÷ stays
    return 0;
}

namespace {

// A code that typing can leave in a box, such as Ž from ž (Ž itself is not taken).
bool Typable(int code)
{
    for (int typed = 0; typed < 256; ++typed)
        if (FilterAnswerKey(typed) == code) return true;
    return false;
}

} // namespace

std::string FilterAnswerText(std::string_view text)
{
    std::u32string kept;
    for (char32_t c : text::decode_utf8(text)) {
        int code = forms::cp1250::from_unicode(c);
        if (code < 32) continue; // not in the page, or a control code: no text to keep
        int upper = Typable(code) ? code : FilterAnswerKey(code);
        if (upper != 0) kept.push_back(forms::cp1250::to_unicode[std::size_t(upper)]);
    }
    return text::encode_utf8(kept);
}

} // namespace halvik
