// halvik's answer filter, on pasted text and on typed codes. Properties: filtering is
// idempotent (what was kept is kept again, unchanged); what is kept is well-formed UTF-8
// of characters of code page 1250, no control codes, never more characters than came in;
// a typed code becomes 0 (discarded) or a code of the page.
#include "check.h"
#include "forms/cp1250.h"
#include "text/utf8.h"
#include "halvik/items/answer_filter.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string pasted(reinterpret_cast<const char*>(data), size);
    const std::string kept = halvik::FilterAnswerText(pasted);
    FUZZ_CHECK(halvik::FilterAnswerText(kept) == kept);
    const std::u32string characters = text::decode_utf8(kept);
    FUZZ_CHECK(text::encode_utf8(characters) == kept);
    FUZZ_CHECK(characters.size() <= text::decode_utf8(pasted).size());
    for (char32_t c : characters) FUZZ_CHECK(forms::cp1250::from_unicode(c) >= 32);

    for (std::uint8_t code : pasted) {
        const int typed = halvik::FilterAnswerKey(code);
        FUZZ_CHECK(typed >= 0 && typed <= 255);
        if (typed >= 32) FUZZ_CHECK(forms::cp1250::to_unicode[std::size_t(typed)] != forms::cp1250::kUndefined);
    }
    return 0;
}
