// The game mode string: "classic" for the built-in numbers, the dotted form for others.
#include "stores/game_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

// Each case gives the five numbers in the order FormatGameModeOf takes them. Only 6, 18, 6, 3, 3
// reads "classic". A change in any one number, even the last (3 to 4), gives all five joined by
// dots in that same order.
TEST(GameMode, ClassicNumbersReadClassicOthersTheDottedForm)
{
    struct Case {
        int w, h, colours, mass, length;
        const char* mode;
    };
    const Case cases[] = {
        {6, 18, 6, 3, 3, "classic"},        {7, 18, 6, 3, 3, "7.18.6.3.3"}, {6, 18, 6, 3, 4, "6.18.6.3.4"},
        {20, 30, 12, 6, 4, "20.30.12.6.4"}, {3, 5, 3, 3, 1, "3.5.3.3.1"},
    };
    for (const Case& c : cases) {
        char buffer[kGameModeBufferSize];
        FormatGameModeOf(buffer, sizeof buffer, c.w, c.h, c.colours, c.mass, c.length);
        EXPECT_EQ(std::string(buffer), c.mode);
    }
}

TEST(GameMode, DefaultsAreTheClassicGame)
{
    const GameSettingsRecord d = kDefaultGameSettings;
    // The default record's fields in order: width 6, height 18, six colours, critical mass 3,
    // column length 3, sound and show-next on. These are the numbers the first case above turns
    // into "classic".
    EXPECT_EQ((std::array{d.width, d.height, d.colorCount, d.criticalMass, d.columnLength, d.sound, d.showNext}),
              (std::array{6, 18, 6, 3, 3, 1, 1}));
}
