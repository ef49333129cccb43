// LoadAcceleratorsA makes a table that the message loop translates into commands.
#include "win32/user/testing.h"
#include "win32api/resource_script.h"

#include <gtest/gtest.h>

#include <vector>

namespace rc = win32::rc;

namespace {

// Every WM_COMMAND's wParam in arrival order; cleared before the keys are pressed.
std::vector<WPARAM> commands;

LRESULT CALLBACK RecordCommands(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_COMMAND) commands.push_back(wp);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

} // namespace

TEST(Accelerators, TheProgramsTableBecomesCommands)
{
    rc::RegisterResources(
        {rc::ACCELERATORS(129, {{VK_PAUSE, 40015, FVIRTKEY | FNOINVERT}, {'S', 7, FVIRTKEY | FCONTROL}})});
    win32::testing::HeadlessSession session;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = RecordCommands;
    wc.hInstance = instance;
    wc.lpszClassName = "AccelTest";
    ASSERT_NE(RegisterClassExA(&wc), 0);
    HWND w = CreateWindowExA(0, "AccelTest", "Test", WS_VISIBLE | WS_SYSMENU, 10, 10, 200, 100, nullptr, nullptr,
                             instance, nullptr);
    ASSERT_NE(w, nullptr);

    HACCEL table = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(129));
    ASSERT_NE(table, nullptr);
    // 130 is not registered, so loading it must fail.
    EXPECT_EQ(LoadAcceleratorsA(instance, MAKEINTRESOURCEA(130)), nullptr);

    commands.clear();
    win32::testing::PressKey(VK_PAUSE);
    // 'S' without Ctrl matches no entry, since the table's 'S' needs FCONTROL, so only two
    // commands are expected.
    win32::testing::PressKey('S');
    win32::testing::PressKey('S', 1, host::kCtrl);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        // Messages an accelerator handles are not translated or dispatched further.
        if (TranslateAcceleratorA(w, table, &m)) continue;
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    // High word 1 marks a command that came from an accelerator.
    EXPECT_EQ(commands, (std::vector<WPARAM>{MAKEWPARAM(40015, 1), MAKEWPARAM(7, 1)}));
    EXPECT_TRUE(DestroyAcceleratorTable(table));
}
