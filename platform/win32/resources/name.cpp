/*
 * Turns a resource name, given as a number, a "#digits" string or plain text, into a Name, and
 * compares names as resource lookups do: numbers only against numbers, text against text ignoring
 * ASCII case.
 */
#include "win32api/resource_script.h"

namespace win32::rc {

namespace {

char fold(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool same_text(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size(); ++i)
        if (b[i] == '\0' || fold(a[i]) != fold(b[i])) return false;
    // Equal only when b ends exactly where a does; a shorter b stops at its terminator inside the
    // loop.
    return b[i] == '\0';
}

// "#126" is the number 126, as in a resource script.
bool parse_number(const char* text, WORD& out)
{
    if (text[0] != '#' || text[1] == '\0') return false;
    unsigned value = 0;
    for (const char* p = text + 1; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + unsigned(*p - '0');
        // Values over 65535 fail, so "#70000" is kept as text.
        if (value > 0xffff) return false;
    }
    out = WORD(value);
    return true;
}

} // namespace

Name::Name(const char* text)
{
    if (!text) return;
    if (IS_INTRESOURCE(text)) {
        number_ = WORD(reinterpret_cast<ULONG_PTR>(text));
        is_number_ = true;
    } else if (parse_number(text, number_)) {
        is_number_ = true;
    } else {
        text_ = text;
    }
}

bool Name::matches(LPCSTR name) const
{
    if (!name) return false;
    Name other(name);
    // A number never matches text; "#5" and MAKEINTRESOURCE(5) match because both parse to the
    // number 5.
    if (is_number_ || other.is_number_) return is_number_ == other.is_number_ && number_ == other.number_;
    return same_text(text_, name);
}

} // namespace win32::rc
