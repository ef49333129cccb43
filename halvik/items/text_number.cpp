/*
 * Accumulates digits in an int until the first non-digit; the check after each digit returns 32767
 * before the sum can grow further.
 */
#include "halvik/items/text_number.h"

namespace halvik {

std::int16_t LeadingNumber(std::string_view text)
{
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > INT16_MAX) return INT16_MAX;
    }
    return std::int16_t(n);
}

} // namespace halvik
