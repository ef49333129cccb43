// The game mode string of the five numeric settings.
#include "stores/game_settings.h"

#include "engine/game_state.h"

#include <cstdio>
#include <cstring>

void FormatGameModeOf(char* buffer, std::size_t size, int width, int height, int colorCount, int criticalMass,
                      int columnLength)
{
    // With no room there is nothing to write, and strcmp would read an unset buffer.
    if (size == 0) return;
    std::snprintf(buffer, size, "%d.%d.%d.%d.%d", width, height, colorCount, criticalMass, columnLength);
    // Only the exact text 6.18.6.3.3 is replaced by "classic"; any other numbers keep the dotted
    // form.
    if (std::strcmp(buffer, "6.18.6.3.3") == 0) std::snprintf(buffer, size, "%s", "classic");
}

void FormatGameMode(const GameState& g, char* buffer, std::size_t size)
{
    FormatGameModeOf(buffer, size, g.width, g.height, g.colorCount, g.criticalMass, g.columnLength);
}
