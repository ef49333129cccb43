#pragma once
// The whole program on the headless host: a fresh window system, empty registry roots
// in temporary folders, and the start-up of WinMain up to the first game.
#include "stores/game_settings.h"
#include "engine/game_state.h"
#include "shell/program.h"
#include "win32/user/testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    host::HeadlessHost& host() { return headless.host(); }

    // Forgets what a previous start left in the process, then runs the start-up.
    // False when it failed.
    bool Start();

    // The stored bytes of a value (empty when there is none).
    static std::vector<BYTE> StoredValue(HKEY root, const std::string& key, const char* name);
    static void StoreValue(HKEY root, const std::string& key, const char* name, const void* bytes, std::size_t size);
    static std::vector<BYTE> StoredSettings();
    static void StoreSettings(const GameSettingsRecord& settings);
    // The stored table of a game mode ("classic", "7.18.6.3.3").
    static std::vector<BYTE> StoredTable(const std::string& mode);

    // Both texts of a row of the score list.
    static std::string ListText(int row, int subItem);
    // MF_CHECKED, MF_GRAYED, ... of a menu command.
    static UINT MenuState(int command);

    // A key pressed and released `delay` milliseconds of virtual time from now.
    void PressKeyLater(host::Millis delay, int vk);

    // Runs a menu command as the menu would; the idle actions answer its dialogs.
    static void Command(int id);
    // Posts a message to the main window from an idle action. The host then also gets an
    // event (a pointer move), so that the waiting loop looks at its queue again.
    void PostFromIdle(UINT message, WPARAM wParam);
    // The visible top-level window with this caption (a dialog, a message box), or nullptr.
    static HWND TopWindow(const char* caption);

    // Ends the game through the engine's message with the given result: the score
    // climbs the table as a scoring wave would make it, then the main window hears
    // that the well is full.
    static void EndGameWithScore(int score);
    // Ends the game with a result for the table, the name typed into the name dialog. When
    // a box is to follow that dialog, the pixels of the box that came.
    gfx::Surface EndWithName(int score, const char* name, bool boxFollows = false);

    // What the game's warning box with this text looks like ("Prism Stacks", the warning
    // icon, "OK"): a box the game showed is compared with it.
    gfx::Surface WarningBoxPixels(const std::string& text);

    // Colour of the falling column's bottom block on the screen.
    static gfx::Pixel ColumnPixel();

    win32::testing::HeadlessSession headless;
    Session& session = TheProgram().session; // the program's record, as the code reaches it
    std::filesystem::path userRoot;
    std::filesystem::path machineRoot;
};

// 0x00RRGGBB of a COLORREF, as pixels are read.
inline gfx::Pixel PixelOfColor(COLORREF c)
{
    return gfx::Pixel((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
}
