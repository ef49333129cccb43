// A sound holds the thread while it plays: what windows drew before it is on the
// screen by then (the board drawn just before the sound of its change).
#include "mmsystem.h"
#include "wave_image.h"
#include "win32/user/testing.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Looks at the screen at the moment a sound starts.
class WatchingHost : public host::HeadlessHost {
public:
    std::function<void()> on_play;
    bool play_sound(const host::PcmSound& sound) override
    {
        if (on_play) on_play();
        return HeadlessHost::play_sound(sound);
    }
};

TEST(SoundAndScreen, WhatWasDrawnBeforeASoundIsOnTheScreenWhileItPlays)
{
    win32::testing::HeadlessSession session;
    auto watching = std::make_unique<WatchingHost>();
    WatchingHost& screen = *watching;
    host::install(std::move(watching));

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Board";
    ASSERT_NE(RegisterClassExA(&wc), 0);
    HWND board =
        CreateWindowExA(0, "Board", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
    win32::testing::PumpUntilIdle();
    host::WindowId id = win32::testing::HostWindow(board);
    ASSERT_EQ(screen.window(id)->pixels.at(5, 5), 0xffffffu);

    HDC dc = GetDC(board);
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(board, dc);
    gfx::Pixel shown = 0x123456;
    screen.on_play = [&] { shown = screen.window(id)->pixels.at(5, 5); };

    wavetest::Bytes image = wavetest::GameSound();
    EXPECT_EQ(sndPlaySoundA(reinterpret_cast<LPCSTR>(image.data()), SND_MEMORY | SND_SYNC), TRUE);
    EXPECT_EQ(shown, 0u);
    EXPECT_EQ(screen.sounds().size(), 1u);
}

} // namespace
