/*
 * These functions name the player's keys and actions and decide whether a ControlKeys record can
 * be played. KeyName gives a key's name on its cap, or an empty string for a key not offered.
 * Playable builds on that: every key must have a name, no key may repeat, and the repeat timings
 * must fit. ActionOfKey maps a pressed key back to its action by scanning the record in KeyAction
 * order.
 */
#include "stores/control_keys.h"

#include <windows.h>

// The seven default keys in KeyAction order. A repeat of 0 and 0 leaves repeating to the desktop.
const ControlKeys kDefaultControlKeys{{VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE, VK_PAUSE}, 0, 0};

namespace {

struct NamedKey {
    int vk;
    const char* name;
};

// Keys besides letters, digits, F-keys and the keypad's digits. The punctuation codes
// are those of a US keyboard's positions, as the host reports them.
constexpr NamedKey kNamedKeys[] = {
    {VK_LEFT, "Left"},
    {VK_RIGHT, "Right"},
    {VK_UP, "Up"},
    {VK_DOWN, "Down"},
    {VK_RETURN, "Enter"},
    {VK_SPACE, "Space"},
    {VK_PAUSE, "Pause"},
    {VK_BACK, "Backspace"},
    {VK_INSERT, "Insert"},
    {VK_DELETE, "Delete"},
    {VK_HOME, "Home"},
    {VK_END, "End"},
    {VK_PRIOR, "Page Up"},
    {VK_NEXT, "Page Down"},
    {VK_CLEAR, "Num 5"},
    {VK_MULTIPLY, "Num *"},
    {VK_ADD, "Num +"},
    {VK_SUBTRACT, "Num -"},
    {VK_DECIMAL, "Num ."},
    {VK_DIVIDE, "Num /"},
    {186, ";"},
    {187, "="},
    {188, ","},
    {189, "-"},
    {190, "."},
    {191, "/"},
    {192, "`"},
    {219, "["},
    {220, "\\"},
    {221, "]"},
    {222, "'"},
    {226, "<"},
};

constexpr const char* kActionNames[kKeyActions] = {
    "Move left",  "Move right", "Shift colors up", "Shift colors down", "Swap marginal colors",
    "Drop block", "Pause game",
};

// Both bounds are inclusive.
bool Within(std::int32_t value, int low, int high) { return value >= low && value <= high; }

} // namespace

const char* ActionName(KeyAction a) { return kActionNames[int(a)]; }

std::string KeyName(int vk)
{
    // The virtual codes of letters and digits are their ASCII characters, so the key names itself.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, char(vk));
    // F10 is left without a name, so it cannot be chosen. For example, VK_F5 gives "F5".
    if (vk >= VK_F1 && vk <= VK_F12 && vk != VK_F10) return "F" + std::to_string(vk - VK_F1 + 1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return "Num " + std::to_string(vk - VK_NUMPAD0);
    for (const NamedKey& k : kNamedKeys)
        if (k.vk == vk) return k.name;
    // An empty name marks a key that cannot be given to an action.
    return "";
}

std::optional<KeyAction> ActionOfKey(const ControlKeys& controls, int vk)
{
    // The first action holding the key wins. A record that passed Playable has no key twice, so at
    // most one can match.
    for (int a = 0; a < kKeyActions; ++a)
        if (controls.keys[a] == vk) return KeyAction(a);
    return std::nullopt;
}

bool Playable(const ControlKeys& controls)
{
    for (int a = 0; a < kKeyActions; ++a) {
        // Each key is compared only with the keys before it, so every pair is checked exactly
        // once.
        if (KeyName(controls.keys[a]).empty()) return false;
        for (int b = 0; b < a; ++b)
            if (controls.keys[a] == controls.keys[b]) return false;
    }
    // Both repeat values at 0 selects the desktop's repeat. Otherwise both must lie in their
    // ranges: a delay of 0 with an interval of 50 fails, because 0 is below 100.
    if (controls.repeatDelay == 0 && controls.repeatInterval == 0) return true;
    return Within(controls.repeatDelay, kRepeatDelayLow, kRepeatDelayHigh) &&
           Within(controls.repeatInterval, kRepeatIntervalLow, kRepeatIntervalHigh);
}
