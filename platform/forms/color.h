#pragma once
// Colours of forms and controls: a plain RGB value, or one of the system's colours by
// name, resolved through GetSysColor whenever something is drawn with it.
#include <windows.h>

#include <compare>
#include <cstdint>

namespace forms {

class Color {
public:
    constexpr Color() = default;
    static constexpr Color rgb(int r, int g, int b) { return Color(RGB(r, g, b)); }
    // A COLOR_... index of GetSysColor.
    static constexpr Color system(int index) { return Color(kSystem | std::uint32_t(index & 0xFF)); }

    static constexpr Color window() { return system(COLOR_WINDOW); }
    static constexpr Color window_text() { return system(COLOR_WINDOWTEXT); }
    static constexpr Color button_face() { return system(COLOR_BTNFACE); }
    static constexpr Color button_text() { return system(COLOR_BTNTEXT); }

    constexpr bool is_system() const { return (value_ & kSystem) != 0; }
    // The RGB value to draw with.
    COLORREF resolve() const { return is_system() ? GetSysColor(int(value_ & 0xFF)) : COLORREF(value_); }

    friend constexpr bool operator==(Color, Color) = default;

private:
    static constexpr std::uint32_t kSystem = 0x80000000u;
    constexpr explicit Color(std::uint32_t v) : value_(v) {}
    std::uint32_t value_ = 0; // COLORREF, or kSystem | index
};

inline constexpr Color rgb(int r, int g, int b) { return Color::rgb(r, g, b); }

} // namespace forms
