// Painting: erasing with the class brush, what each window may draw on, held
// contexts, the frame the layer draws, and presenting to the host.
#include "test_windows.h"

#include "win32api/resources.h"

#include <filesystem>

namespace {

using namespace testwin;
using win32::testing::PixelAt;
using win32::testing::Pixels;
using win32::testing::PumpUntilIdle;

const COLORREF kGreen = RGB(10, 200, 30);
const COLORREF kRed = RGB(220, 20, 20);
const COLORREF kBlue = RGB(20, 40, 230);
const gfx::Pixel kWhite = 0xFFFFFF;

class Painting : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        green = CreateSolidBrush(kGreen);
        red = CreateSolidBrush(kRed);
        blue = CreateSolidBrush(kBlue);
        Register("Green", green);
        Register("Red", red);
        Register("Blue", blue);
        Register("Bare", nullptr);
    }
    void TearDown() override
    {
        UserTest::TearDown();
        for (HBRUSH b : {green, red, blue}) DeleteObject(b);
    }
    // Every pixel of the window's client area has this colour.
    static bool all(HWND hwnd, gfx::Pixel p)
    {
        gfx::Surface s = Pixels(hwnd);
        if (s.width() == 0) return false;
        for (gfx::Pixel q : s.pixels())
            if (q != p) return false;
        return true;
    }
    HBRUSH green{}, red{}, blue{};
};

TEST_F(Painting, BackgroundIsErasedWithTheClassBrushAndChildrenAreCutOutOfTheParent)
{
    HWND top = Top(WS_POPUP | WS_VISIBLE, 0, 0, 100, 80, nullptr, 0, nullptr, "Green");
    HWND child = Child(top, 1, 20, 10, 30, 20); // white class brush
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(top, 5, 5), Px(kGreen));
    EXPECT_TRUE(all(child, kWhite));

    PAINTSTRUCT seen{};
    handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h != top || m != WM_PAINT) return std::nullopt;
        HDC dc = BeginPaint(h, &seen);
        RECT everything{0, 0, 100, 80};
        FillRect(dc, &everything, red);
        EndPaint(h, &seen);
        return 0;
    };
    RECT part{0, 0, 60, 40};
    InvalidateRect(top, &part, TRUE);
    log.clear();
    PumpUntilIdle();
    EXPECT_EQ(Of(top, WM_ERASEBKGND).size(), 1u);
    EXPECT_FALSE(seen.fErase); // the class brush did it
    EXPECT_EQ(seen.rcPaint.right, part.right);
    EXPECT_EQ(seen.rcPaint.bottom, part.bottom);
    EXPECT_EQ(seen.rcPaint.left + seen.rcPaint.top, 0);
    EXPECT_EQ(PixelAt(top, 5, 5), Px(kRed));
    EXPECT_EQ(PixelAt(top, 70, 50), Px(kGreen)); // outside the update region
    EXPECT_TRUE(all(child, kWhite));             // cut out of the parent's painting
    EXPECT_TRUE(Of(child, WM_PAINT).empty());

    // Without a class brush, the procedure is told to erase itself.
    HWND bare = Top(WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, 0, nullptr, "Bare");
    PAINTSTRUCT bare_ps{};
    handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h != bare || m != WM_PAINT) return std::nullopt;
        BeginPaint(h, &bare_ps);
        EndPaint(h, &bare_ps);
        return 0;
    };
    PumpUntilIdle();
    EXPECT_TRUE(bare_ps.fErase);
}

TEST_F(Painting, OverlappingSiblingsFollowTheZOrder)
{
    HWND top = Top(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND a = Child(top, 1, 10, 10, 40, 40, WS_VISIBLE, 0, "Red");
    HWND b = Child(top, 2, 30, 30, 40, 40, WS_VISIBLE, 0, "Blue"); // made later: below a
    PumpUntilIdle();
    EXPECT_EQ(GetWindow(top, GW_CHILD), a);
    EXPECT_EQ(PixelAt(top, 35, 35), Px(kRed));
    EXPECT_EQ(PixelAt(top, 60, 60), Px(kBlue));

    InvalidateRect(b, nullptr, TRUE); // b's own painting stays under a
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(top, 35, 35), Px(kRed));

    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PumpUntilIdle();
    EXPECT_EQ(GetWindow(top, GW_CHILD), b);
    EXPECT_EQ(PixelAt(top, 35, 35), Px(kBlue));

    ShowWindow(b, SW_HIDE); // what it covered paints again
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(top, 35, 35), Px(kRed));
    EXPECT_EQ(PixelAt(top, 60, 60), kWhite);
}

// A window without background that only draws a frame around other controls, as a group box.
TEST_F(Painting, ATransparentChildPaintsOverItsParentAndTheSiblingsBelow)
{
    Register("Frame", nullptr);
    HWND top = Top(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0, nullptr, "Green");
    HWND frame = CreateWindowExA(WS_EX_TRANSPARENT, "Frame", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, nullptr,
                                 nullptr, nullptr);
    HWND inner = Child(top, 2, 20, 20, 10, 10);
    handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h != frame || m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        for (RECT r : {RECT{0, 0, 50, 1}, RECT{0, 49, 50, 50}, RECT{0, 0, 1, 50}, RECT{49, 0, 50, 50}})
            FillRect(dc, &r, black);
        EndPaint(h, &ps);
        return 0;
    };
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(top, 10, 10), 0u);
    EXPECT_EQ(PixelAt(top, 40, 40), Px(kGreen)); // the parent shows through
    EXPECT_TRUE(all(inner, kWhite));             // not cut away by the frame above it

    InvalidateRect(top, nullptr, TRUE);
    log.clear();
    PumpUntilIdle();
    EXPECT_EQ(Of(frame, WM_PAINT).size(), 1u);
    EXPECT_EQ(PixelAt(top, 10, 10), 0u);
    EXPECT_EQ(PixelAt(top, 59, 30), 0u);
}

TEST_F(Painting, AHeldContextFollowsItsWindowAndIsHarmlessAfterIt)
{
    HWND top = Top(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    HWND board = Child(top, 1, 10, 10, 50, 50, WS_VISIBLE, WS_EX_STATICEDGE);
    HDC dc = GetDC(board);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(WindowFromDC(dc), board);
    PumpUntilIdle();

    MoveWindow(board, 100, 20, 60, 60, TRUE);
    PumpUntilIdle();
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, blue);
    EXPECT_EQ(PixelAt(board, 0, 0), Px(kBlue));
    EXPECT_EQ(PixelAt(top, 101, 21), Px(kBlue)); // the static edge takes one pixel
    EXPECT_EQ(PixelAt(top, 11, 11), kWhite);     // the old place was painted over

    // What is drawn outside of painting reaches the host at the next idle moment.
    PumpUntilIdle();
    const auto* shown = host().window(win32::testing::HostWindow(top));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pixels.at(101, 21), Px(kBlue));

    // The top-level window moves and grows; a sibling comes over part of the board.
    MoveWindow(top, 300, 200, 400, 300, TRUE);
    HWND cover = Child(top, 2, 130, 20, 50, 50, WS_VISIBLE, 0, "Red");
    SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PumpUntilIdle();
    RECT all_of_it{0, 0, 60, 60};
    FillRect(dc, &all_of_it, blue);
    EXPECT_EQ(PixelAt(board, 20, 20), Px(kBlue));
    EXPECT_EQ(PixelAt(top, 140, 30), Px(kRed)); // the cover is not drawn on

    DestroyWindow(board);
    FillRect(dc, &r, red); // nothing to draw on, nothing breaks
    EXPECT_EQ(ReleaseDC(board, dc), 1);
}

TEST_F(Painting, TheFrameShowsTheCaptionInTheActiveColours)
{
    HWND a = Top(WS_OVERLAPPED | WS_SYSMENU | WS_VISIBLE, 0, 0, 200, 100);
    PumpUntilIdle();
    gfx::Surface whole = Pixels(a, false);
    EXPECT_EQ(whole.at(100, 5), Px(GetSysColor(COLOR_ACTIVECAPTION)));
    EXPECT_EQ(whole.at(0, 50), Px(GetSysColor(COLOR_3DLIGHT))); // the raised outer edge
    EXPECT_EQ(whole.at(199, 50), Px(GetSysColor(COLOR_3DDKSHADOW)));

    HWND b = Top(WS_OVERLAPPED | WS_VISIBLE, 50, 50, 100, 100);
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(Pixels(a, false).at(100, 5), Px(GetSysColor(COLOR_INACTIVECAPTION)));
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    EXPECT_TRUE(win32::testing::SavePng(a, std::string(TEST_OUTPUT_DIR) + "/user_inactive_frame.png"));
}

TEST_F(Painting, TheClassIconShowsInTheCaptionAndOnTheHost)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
    wc.lpszClassName = "Iconic";
    ASSERT_NE(RegisterClassExA(&wc), 0);
    HWND w = Top(WS_OVERLAPPED | WS_SYSMENU | WS_VISIBLE, 0, 0, 200, 100, nullptr, 0, nullptr, "Iconic");
    PumpUntilIdle();
    EXPECT_TRUE(host().window(win32::testing::HostWindow(w))->has_icon);
    gfx::Surface whole = Pixels(w, false);
    const gfx::Pixel caption = Px(GetSysColor(COLOR_ACTIVECAPTION));
    int not_caption = 0;
    for (int y = 4; y < 19; ++y)
        for (int x = 4; x < 20; ++x) not_caption += whole.at(x, y) != caption;
    EXPECT_GT(not_caption, 50);
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    EXPECT_TRUE(win32::testing::SavePng(w, std::string(TEST_OUTPUT_DIR) + "/user_caption_icon.png"));
}

} // namespace
