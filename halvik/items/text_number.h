#pragma once
// The number written at the start of a text, as the forms read captions and the age.
#include <cstdint>
#include <string_view>

namespace halvik {

// The run of decimal digits at the start of `text` (0 when there is none), taken as a
// 16-bit signed integer. A number too large for it (a pasted age such as "99999") stays
// at 32767 instead of wrapping into a wrong value.
std::int16_t LeadingNumber(std::string_view text);

} // namespace halvik
