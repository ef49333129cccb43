/*
 * Pumps the thread's queue the way the runtime's loops do; PumpFor repeats the drain, waiting for
 * input between passes, until the host clock reaches now plus ms.
 */
#include "forms_testing.h"

#include "win32/testing.h"

namespace formstest {

namespace {

void dispatch_ready()
{
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        // A quit message stops the drain at once, and any later messages stay queued.
        if (m.message == WM_QUIT) return;
        if (forms::pre_translate(m)) continue;
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

} // namespace

void PumpUntilIdle() { dispatch_ready(); }

void PumpFor(host::Millis ms)
{
    host::Millis end = host::current().now_ms() + ms;
    for (;;) {
        dispatch_ready();
        if (host::current().now_ms() >= end) return;
        win32::user::WaitForInput(end);
    }
}

gfx::Pixel Pixel(forms::Form& form, int x, int y) { return win32::testing::PixelAt(form.hwnd(), x, y); }

} // namespace formstest
