#pragma once
// The seven settings a game is configured with, as the settings store keeps them, and
// the game mode string that the five numeric ones form ("classic" for the built-in game).
#include <cstddef>
#include <cstdint>

class GameState;

struct GameSettingsRecord {
    std::int32_t width;
    std::int32_t height;
    std::int32_t colorCount;
    std::int32_t criticalMass;
    std::int32_t columnLength;
    std::int32_t sound;
    std::int32_t showNext;
};
static_assert(sizeof(GameSettingsRecord) == 28, "persisted as exactly 28 bytes");

// The built-in values: the classic game.
inline constexpr GameSettingsRecord kDefaultGameSettings{6, 18, 6, 3, 3, 1, 1};

// Callers provide this many characters.
inline constexpr std::size_t kGameModeBufferSize = 256;

// The game mode of the given numbers: "classic" for 6.18.6.3.3, else the dotted form.
void FormatGameModeOf(char* buffer, std::size_t size, int width, int height, int colorCount, int criticalMass,
                      int columnLength);

// The game mode of the game in play.
void FormatGameMode(const GameState& g, char* buffer, std::size_t size = kGameModeBufferSize);
