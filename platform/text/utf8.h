#pragma once
// UTF-8 <-> code points. Text inside the layer is UTF-8; fonts work on code points.
#include <string>
#include <string_view>

namespace text {

// Malformed bytes (stray continuation bytes, overlong or truncated sequences,
// surrogates) each become U+FFFD, so bad input is visible but harmless.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

} // namespace text
