#pragma once
// The player's keys: one virtual key per action of the falling column and the pause,
// and how held keys repeat. Kept as their own value beside the settings record
// (control_store.h); the defaults are the keys the game always had.
#include <cstdint>
#include <optional>
#include <string>

enum class KeyAction { MoveLeft, MoveRight, ShiftUp, ShiftDown, Swap, Drop, Pause };
inline constexpr int kKeyActions = 7;

struct ControlKeys {
    std::int32_t keys[kKeyActions]; // by KeyAction
    // A held key's repeat in milliseconds: the delay before the first repeat and the
    // interval of the next. Both 0: the desktop repeats it, as its typing does.
    std::int32_t repeatDelay;
    std::int32_t repeatInterval;

    std::int32_t KeyOf(KeyAction a) const { return keys[int(a)]; }
    bool OwnRepeat() const { return repeatDelay > 0 && repeatInterval > 0; }
    bool operator==(const ControlKeys&) const = default;
};
static_assert(sizeof(ControlKeys) == 36, "stored as nine little-endian 32-bit integers");

// Left, Right, Up, Down, Enter, Space and Pause; the desktop's repeat.
extern const ControlKeys kDefaultControlKeys;

// The ranges a chosen repeat keeps to.
inline constexpr int kRepeatDelayLow = 100, kRepeatDelayHigh = 2000;
inline constexpr int kRepeatIntervalLow = 10, kRepeatIntervalHigh = 500;

// What the action is called in the "Control keys" dialog and its messages.
const char* ActionName(KeyAction a);

// The key's name on its key cap ("Left", "Space", "A", "F5", "Num 4"); empty for a key
// the player cannot give to an action: Escape, Tab, F10, the modifiers and the lock keys
// stay with the menus and dialogs.
std::string KeyName(int vk);

// The action of the key, if any.
std::optional<KeyAction> ActionOfKey(const ControlKeys& controls, int vk);

// Whether a record read from the store can be played with: every key one a player may
// choose, no key twice, a repeat within its ranges or the desktop's.
bool Playable(const ControlKeys& controls);
