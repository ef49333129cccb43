// The screen and frame metrics that window layouts are computed from.
#include "test_windows.h"

namespace {

using namespace testwin;

using Layout = UserTest;

struct Frame {
    int width, height; // window size minus client size
};

// GetClientRect always reports an origin of 0,0, so its right and bottom are the client width and
// height. Subtracting them from the outer rectangle's extent leaves the combined thickness of
// borders, caption and menu strip.
Frame frame_of(HWND hwnd)
{
    RECT wr, cr;
    GetWindowRect(hwnd, &wr);
    GetClientRect(hwnd, &cr);
    return {(wr.right - wr.left) - cr.right, (wr.bottom - wr.top) - cr.bottom};
}

TEST_F(Layout, ScreenMetricsComeFromTheHost)
{
    // Only the work area changes here. The screen checked next stays at the session's 1024x768,
    // while the full-screen height is derived from the work area's bottom of 740.
    host().set_work_area({0, 0, 1024, 740});
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 740 - 18); // one caption less
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.right, 1024);
    EXPECT_EQ(work.bottom, 740);
    // A new screen size is read back at once by GetSystemMetrics, with no window or message needed
    // in between.
    host().set_screen({0, 0, 800, 600});
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
}

// The screen context (and any other) reports the host's resolution and screen size.
TEST_F(Layout, DeviceCapsReportTheHostsScreen)
{
    // A window gives a window context to compare with the screen and memory contexts.
    HWND w = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    // Each pass changes only the DPI; resolution and depth stay 1024x768 at 32 bits in both
    // passes.
    for (int dpi : {96, 120}) {
        host().set_dpi(dpi);
        HDC screen = GetDC(nullptr);
        EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), dpi);
        EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), dpi);
        EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1024);
        EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 768);
        EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
        HDC memory = CreateCompatibleDC(screen);
        HDC window = GetDC(w);
        EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSY), dpi);
        EXPECT_EQ(GetDeviceCaps(window, LOGPIXELSY), dpi);
        ReleaseDC(w, window);
        DeleteDC(memory);
        // The screen context is released last, so the check below queries a handle already given
        // back.
        ReleaseDC(nullptr, screen);
        EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 0) << "a released context";
    }
}

// The game's main window as its start-up makes it and its layout then places it.
TEST_F(Layout, TheGameWindowHasASixByFortyThreeFrame)
{
    host().set_work_area({0, 0, 1024, 740});
    // Position and size come from screen metrics: the window starts at 1024,768 with size 1024 by
    // 722. Only its frame is checked before MoveWindow replaces both.
    HWND main =
        CreateWindowExA(0, "Test", "Prism Stacks 1.2", WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX,
                        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CXFULLSCREEN),
                        GetSystemMetrics(SM_CYFULLSCREEN), nullptr, CreateMenu(), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(main, nullptr);
    Frame f = frame_of(main);
    // 6 is two 3-pixel borders; 43 is 3 + 3 of border, an 18 caption and a 19 menu strip.
    EXPECT_EQ(f.width, 6);
    EXPECT_EQ(f.height, 43);

    // 413x729 outer minus the 6x43 frame leaves a 407x686 client area, checked below and in the
    // last WM_SIZE.
    MoveWindow(main, 305, 5, 413, 729, TRUE);
    // The static edge takes 1 pixel on each side, so the 224x668 board has a 222x666 client area.
    HWND board = Child(main, 0, 5, 10, 224, 668, WS_VISIBLE, WS_EX_STATICEDGE);
    RECT cr;
    GetClientRect(main, &cr);
    EXPECT_EQ(cr.right, 407);
    EXPECT_EQ(cr.bottom, 686);
    GetClientRect(board, &cr);
    EXPECT_EQ(cr.right, 222);
    EXPECT_EQ(cr.bottom, 666);
    auto sizes = Of(main, WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().lp, MAKELPARAM(407, 686));

    RECT br;
    GetWindowRect(board, &br);
    EXPECT_EQ(br.left, 305 + 3 + 5);
    // 5 window top, 3 border, 18 caption, 19 menu, then the child's y of 10, giving 55.
    EXPECT_EQ(br.top, 5 + 3 + 18 + 19 + 10);
    POINT p{0, 0};
    ClientToScreen(board, &p);
    EXPECT_EQ(p.x, br.left + 1);
    EXPECT_EQ(p.y, br.top + 1);
    POINT q{0, 0};
    MapWindowPoints(board, main, &q, 1);
    // Relative to main's client area, the board's client origin is its x of 5 plus the 1-pixel
    // edge, and its y of 10 plus 1.
    EXPECT_EQ(q.x, 6);
    EXPECT_EQ(q.y, 11);
    // p still holds the screen position of the board's client origin, so converting it into main's
    // client space gives the same 6 as MapWindowPoints.
    ScreenToClient(main, &p);
    EXPECT_EQ(p.x, 6);
}

TEST_F(Layout, FrameSizesFollowStylesAndMetrics)
{
    HWND parent = Top(WS_POPUP | WS_VISIBLE, 0, 0, 500, 500);
    struct Case {
        const char* what;
        DWORD style, ex;
        bool menu;
        Frame frame;
    } cases[] = {
        {"overlapped, system menu, menu bar", WS_SYSMENU | WS_MINIMIZEBOX, 0, true, {6, 43}},
        {"modal dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, false, {6, 24}},
        {"bordered form with a menu bar, no caption", WS_POPUP | WS_BORDER, 0, true, {2, 21}},
        {"plain popup", WS_POPUP, 0, false, {0, 0}},
        {"tool window", WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, false, {6, 21}},
        {"child with static edge", WS_CHILD, WS_EX_STATICEDGE, false, {2, 2}},
        {"child with client edge", WS_CHILD, WS_EX_CLIENTEDGE, false, {4, 4}},
        {"child with border and scroll bars", WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, false, {18, 18}},
    };
    for (const Case& c : cases) {
        // Only child cases get a parent, and a fresh menu is created only where the case asks for
        // a menu bar.
        HWND h =
            CreateWindowExA(c.ex, "Test", "", c.style | WS_VISIBLE, 0, 0, 300, 200,
                            (c.style & WS_CHILD) ? parent : nullptr, c.menu ? CreateMenu() : nullptr, nullptr, nullptr);
        ASSERT_NE(h, nullptr) << c.what;
        Frame f = frame_of(h);
        EXPECT_EQ(f.width, c.frame.width) << c.what;
        EXPECT_EQ(f.height, c.frame.height) << c.what;
        // The created overlapped window got a caption without WS_CAPTION in its style (its 43
        // includes the 18 caption). So for cases that are neither child nor popup, the style given
        // to AdjustWindowRectEx adds WS_CAPTION to match.
        DWORD adjusted_style = (c.style & (WS_CHILD | WS_POPUP)) ? c.style : c.style | WS_CAPTION;
        RECT r{0, 0, 100, 100};
        AdjustWindowRectEx(&r, adjusted_style, c.menu, c.ex);
        EXPECT_EQ(r.right - r.left - 100, c.frame.width) << c.what;
        EXPECT_EQ(r.bottom - r.top - 100, c.frame.height) << c.what;
        DestroyWindow(h);
    }

    // Changed metrics apply to windows made afterwards. The same overlapped window now measures 4
    // + 4 wide and 4 + 20 + 20 + 4 = 48 high, and the full-screen height loses the new 20 caption.
    win32::testing::SetMetric(SM_CYCAPTION, 20);
    win32::testing::SetMetric(SM_CYMENU, 20);
    win32::testing::SetMetric(SM_CXDLGFRAME, 4);
    win32::testing::SetMetric(SM_CYDLGFRAME, 4);
    HWND h = Top(WS_SYSMENU | WS_VISIBLE, 0, 0, 300, 200, CreateMenu());
    Frame f = frame_of(h);
    EXPECT_EQ(f.width, 8);
    EXPECT_EQ(f.height, 48);
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 768 - 20);

    // A menu set later takes its strip from the client area.
    HWND plain = Top(WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 300, 200);
    SetMenu(plain, CreateMenu());
    // The bordered popup's 2 pixels plus the 20-pixel menu height set above.
    EXPECT_EQ(frame_of(plain).height, 22);
    SetMenu(plain, nullptr);
    EXPECT_EQ(frame_of(plain).height, 2);
}

} // namespace
