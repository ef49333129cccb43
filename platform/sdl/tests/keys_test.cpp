// The SDL host's keys: SDL key codes to virtual-key codes, and the modifier bits.
#include "sdl/keys.h"

#include <gtest/gtest.h>

namespace {

// One row of the mapping table: the scancode gives the key's physical place and the sym what the
// active layout prints on it, so a case can set them apart, as the QWERTZ and non-Latin rows do.
// The text in what names the row when it fails.
struct KeyCase {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    Uint16 mod;
    host::KeyCode expected;
};

// The keysym starts zeroed so every field the case does not set is 0. Only the scancode, the sym
// and the modifiers come from the row.
SDL_Keysym keysym(const KeyCase& c)
{
    SDL_Keysym k{};
    k.scancode = c.scancode;
    k.sym = c.sym;
    k.mod = c.mod;
    return k;
}

TEST(SdlKeys, MapsToVirtualKeyCodes)
{
    // Keypad digits without Num Lock give the codes of the keys they stand for: 4 gives 37 as the
    // left arrow does, and 7 gives 36 as Home does. With KMOD_NUM they give 96 plus the digit, so
    // 4 gives 100. A letter sym wins over the scancode (scancode Y with sym z gives 'Z'). A sym
    // that is no Latin letter or digit falls back to the scancode (scancode F gives 'F', scancode
    // 2 gives '2'). Shift leaves a letter's code unchanged, and a key with no code gives 0.
    const KeyCase cases[] = {
        {"left arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, 37},
        {"down arrow", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, 40},
        {"keypad 4 without Num Lock", SDL_SCANCODE_KP_4, SDLK_KP_4, 0, 37},
        {"keypad 8 without Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, 0, 38},
        {"keypad 6 without Num Lock", SDL_SCANCODE_KP_6, SDLK_KP_6, 0, 39},
        {"keypad 2 without Num Lock", SDL_SCANCODE_KP_2, SDLK_KP_2, 0, 40},
        {"keypad 7 without Num Lock", SDL_SCANCODE_KP_7, SDLK_KP_7, 0, 36},
        {"keypad point without Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, 46},
        {"keypad 4 with Num Lock", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM, 100},
        {"keypad 0 with Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, 96},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, 13},
        {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, 13},
        {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, 32},
        {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 27},
        {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, 9},
        {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, 8},
        {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, 46},
        {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, 36},
        {"End", SDL_SCANCODE_END, SDLK_END, 0, 35},
        {"Page Up", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, 33},
        {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, 0, 45},
        {"Pause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, 0, 19},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, 112},
        {"F10", SDL_SCANCODE_F10, SDLK_F10, 0, 121},
        {"F12", SDL_SCANCODE_F12, SDLK_F12, 0, 123},
        {"left Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 16},
        {"right Ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL, 17},
        {"left Alt", SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT, 18},
        {"letter a", SDL_SCANCODE_A, SDLK_a, 0, 'A'},
        {"letter with Shift", SDL_SCANCODE_Q, SDLK_q, KMOD_LSHIFT, 'Q'},
        {"Z key of a QWERTZ layout", SDL_SCANCODE_Y, SDLK_z, 0, 'Z'},
        {"letter of a non-Latin layout", SDL_SCANCODE_F, 0x430, 0, 'F'},
        {"digit 5", SDL_SCANCODE_5, SDLK_5, 0, '5'},
        {"digit 0", SDL_SCANCODE_0, SDLK_0, 0, '0'},
        {"digit row of the Czech layout", SDL_SCANCODE_2, 0x11B, 0, '2'},
        {"minus", SDL_SCANCODE_MINUS, SDLK_MINUS, 0, 189},
        {"a key without a code", SDL_SCANCODE_MUTE, SDLK_MUTE, 0, 0},
    };
    // EXPECT rather than ASSERT, so every row is checked even after one fails.
    for (const KeyCase& c : cases) EXPECT_EQ(sdlhost::key_code(keysym(c)), c.expected) << c.what;
}

// Left and right modifiers fold into one bit each. AltGr (KMOD_MODE) counts as Ctrl and Alt
// together. Lock states such as Num Lock and Caps Lock give no bits.
TEST(SdlKeys, ModifierBits)
{
    EXPECT_EQ(sdlhost::modifier_bits(0), 0u);
    EXPECT_EQ(sdlhost::modifier_bits(KMOD_RSHIFT), unsigned(host::kShift));
    EXPECT_EQ(sdlhost::modifier_bits(KMOD_LCTRL | KMOD_RALT), unsigned(host::kCtrl | host::kAlt));
    EXPECT_EQ(sdlhost::modifier_bits(KMOD_MODE), unsigned(host::kCtrl | host::kAlt)); // AltGr
    EXPECT_EQ(sdlhost::modifier_bits(KMOD_NUM | KMOD_CAPS), 0u);
}

} // namespace
