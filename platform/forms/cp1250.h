#pragma once
// Code page 1250 (Central European), the one place where the runtime speaks a code page:
// a text box's KeyPress hands the program the typed character's code in it, and turns the
// code the program leaves back into Unicode. All other text is UTF-8.
//
// Five codes have no character in this page: 0x81, 0x83, 0x88, 0x90 and 0x98. Their table
// entry is kUndefined (U+FFFF, a noncharacter), and no character maps to them, so
// from_unicode(to_unicode(code)) gives the code back for the 251 others and -1 for these.
#include <array>
#include <cstdint>

namespace forms::cp1250 {

inline constexpr char32_t kUndefined = 0xFFFF;

// The character of every code, 0x00 to 0xFF.
extern const std::array<char32_t, 256> to_unicode;

// The code of a character, or -1 when the page has none for it.
int from_unicode(char32_t c);

} // namespace forms::cp1250
