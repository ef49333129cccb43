/*
 * Runs the whole program against temporary registry roots and reads back what it stores. The
 * constructor points both registry roots at fresh folders, Start resets the process-wide record
 * and runs the start-up, and the destructor destroys every window before it deletes the folders.
 * The helpers read and write raw registry values, read the score list and menu, and queue keys on
 * the host's virtual clock. Modal dialogs are answered by idle actions that are queued before the
 * call that opens them.
 */
#include "shell/tests/program_fixture.h"

#include "presentation/messages.h"
#include "stores/registry_keys.h"
#include "settings/score_keeper.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the trailing XXXXXX in place in the string's own buffer; when it fails, the
// result is an empty path.
fs::path MakeTempFolder(const char* pattern)
{
    std::string path = (fs::temp_directory_path() / pattern).string();
    const char* made = mkdtemp(path.data());
    return made ? fs::path(made) : fs::path();
}

} // namespace

ProgramTest::ProgramTest()
    : userRoot(MakeTempFolder("glint-hkcu-XXXXXX")), machineRoot(MakeTempFolder("glint-hklm-XXXXXX"))
{
    // This must happen before anything opens a key, because the registry layer finds its roots
    // through these variables.
    setenv("WIN32_REGISTRY_HKCU", userRoot.c_str(), 1);
    setenv("WIN32_REGISTRY_HKLM", machineRoot.c_str(), 1);
    UseKeeperForTesting({}); // a keeper installed on this machine must not keep the tests' tables
}

ProgramTest::~ProgramTest()
{
    win32::testing::DestroyAllWindows(); // frees the game object while the roots still exist
    std::error_code ignored;
    // The error_code overloads report failures instead of throwing, which a destructor must not
    // do.
    fs::remove_all(userRoot, ignored);
    fs::remove_all(machineRoot, ignored);
}

bool ProgramTest::Start()
{
    ResetProgram(); // the previous session's board window took the game object down
    // StartUp's result counts as success only when it is zero.
    const bool started = StartUp(GetModuleHandleA(nullptr)) == 0;
    // Pumping runs the messages posted during start-up, so the first game is on screen before a
    // test looks.
    win32::testing::PumpUntilIdle();
    return started;
}

// The first query passes no buffer and only learns the size; the second reads the bytes. A missing
// key or value gives an empty vector.
std::vector<BYTE> ProgramTest::StoredValue(HKEY root, const std::string& key, const char* name)
{
    HKEY handle;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return {};
    DWORD size = 0, type = 0;
    std::vector<BYTE> bytes;
    if (RegQueryValueExA(handle, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        bytes.resize(size);
        RegQueryValueExA(handle, name, nullptr, &type, bytes.data(), &size);
        // The program's values are raw records stored as REG_NONE, as StoreValue writes them; any
        // other type is reported with its key and name.
        EXPECT_EQ(type, DWORD(REG_NONE)) << key << " " << name;
    }
    RegCloseKey(handle);
    return bytes;
}

void ProgramTest::StoreValue(HKEY root, const std::string& key, const char* name, const void* bytes, std::size_t size)
{
    HKEY handle;
    // An ASSERT failure in this void helper leaves only the helper, not the calling test.
    ASSERT_EQ(RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(handle, name, 0, REG_NONE, static_cast<const BYTE*>(bytes), DWORD(size)), ERROR_SUCCESS);
    RegCloseKey(handle);
}

std::vector<BYTE> ProgramTest::StoredSettings() { return StoredValue(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue); }

void ProgramTest::StoreSettings(const GameSettingsRecord& settings)
{
    // This stores the record's bytes as they lie in memory, sizeof settings of them, padding
    // included.
    StoreValue(HKEY_CURRENT_USER, kSettingsKey, kSettingsValue, &settings, sizeof settings);
}

std::vector<BYTE> ProgramTest::StoredTable(const std::string& mode)
{
    // Each mode's table sits under kScoresKey followed by the mode, in the key's unnamed value.
    return StoredValue(HKEY_LOCAL_MACHINE, kScoresKey + mode, "");
}

std::string ProgramTest::ListText(int row, int subItem)
{
    const Session& s = TheProgram().session;
    // The zeroed buffer makes the result an empty string when the list returns no text.
    char text[256] = {};
    LVITEMA item{};
    item.iSubItem = subItem;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(s.view->hwndScoreList, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
    return text;
}

UINT ProgramTest::MenuState(int command)
{
    return GetMenuState(GetMenu(TheProgram().hwndMain), UINT(command), MF_BYCOMMAND);
}

// SendMessageA runs the command synchronously, so a dialog it opens runs its modal loop inside
// this call, where the idle actions answer it.
void ProgramTest::Command(int id) { SendMessageA(TheProgram().hwndMain, WM_COMMAND, WPARAM(id), 0); }

void ProgramTest::PressKeyLater(host::Millis delay, int vk)
{
    host::Event down;
    down.type = host::EventType::KeyDown;
    down.key = host::KeyCode(vk);
    host::Event up = down;
    up.type = host::EventType::KeyUp;
    // Both events get the same virtual time, and the press is queued before the release.
    host().push_at(host().now_ms() + delay, down);
    host().push_at(host().now_ms() + delay, up);
}

void ProgramTest::PostFromIdle(UINT message, WPARAM wParam)
{
    PostMessageA(TheProgram().hwndMain, message, wParam, 0);
    host().mouse_move(win32::testing::HostWindow(TheProgram().hwndMain), {1, 1});
}

HWND ProgramTest::TopWindow(const char* caption)
{
    HWND found = FindWindowA(nullptr, caption);
    // FindWindowA also finds hidden windows; the visibility test rejects a dialog that exists but
    // is not shown.
    return found && IsWindowVisible(found) ? found : nullptr;
}

void ProgramTest::EndGameWithScore(int score)
{
    Session& s = TheProgram().session;
    s.game->score = score;
    if (score > 0) {
        // The old row is kept so that RefreshScoreRows rewrites every row from the new rank down
        // to the old one. For example, a climb from row 9 to row 7 rewrites rows 7, 8 and 9.
        const int old = s.game->rankRow;
        UpdateRank(s);
        RefreshScoreRows(s, s.game->rankRow, old);
    }
    SendMessageA(TheProgram().hwndMain, WM_GAMEOVER, 0, 0);
}

gfx::Surface ProgramTest::EndWithName(int score, const char* name, bool boxFollows)
{
    gfx::Surface box;
    // The idle actions run in the order they are queued: first the name dialog gets the name and
    // Enter, then the following box, if one is expected, is captured and dismissed.
    host().when_idle([name] {
        win32::testing::TypeText(name);
        win32::testing::PressKey(VK_RETURN);
    });
    if (boxFollows) {
        host().when_idle([&] {
            box = win32::testing::Pixels(TopWindow("Prism Stacks"), false);
            win32::testing::PressKey(VK_RETURN);
        });
    }
    EndGameWithScore(score);
    // An action still waiting means that a dialog it was meant for never opened.
    EXPECT_EQ(host().idle_actions_left(), 0u) << "no box came";
    return box;
}

gfx::Surface ProgramTest::WarningBoxPixels(const std::string& text)
{
    gfx::Surface shown;
    host().when_idle([&] {
        shown = win32::testing::Pixels(TopWindow("Prism Stacks"), false);
        win32::testing::PressKey(VK_RETURN);
    });
    // The message box's modal loop runs the idle action, which captures the box and then closes
    // it, so this call returns.
    MessageBoxA(TheProgram().hwndMain, text.c_str(), "Prism Stacks", MB_ICONWARNING | MB_OK);
    return shown;
}

gfx::Pixel ProgramTest::ColumnPixel()
{
    const Session& s = TheProgram().session;
    const int c = s.game->cellSize;
    // Rows count up from the bottom while pixels count down, so the row is flipped. For example,
    // cell size 20, height 18, column x 2 and row 0 give the pixel (50, 350).
    return win32::testing::PixelAt(s.view->hwndBoard, s.game->columnX * c + c / 2,
                                   (s.game->height - s.game->columnRow - 1) * c + c / 2);
}
