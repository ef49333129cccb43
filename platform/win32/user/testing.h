#pragma once
// Driving the window system on the headless host from tests: a fresh host and window
// system per test, pumping messages through virtual time, injecting input as the host
// would deliver it, and reading (or saving) what windows have drawn.
//
// Nested message loops (modal dialogs, message boxes) run inside the handlers of the
// messages these helpers dispatch; a test answers them with
// host().when_idle([] { PressKey(VK_RETURN); }): the action runs when the inner loop
// waits with nothing to do. A wait that can never end aborts the test with a message.
#include "host/headless.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32::testing {

// Installs the layer (InstallLayer) on a fresh HeadlessHost (default screen 1024 x 768,
// work area the same, 96 dpi, clock at 0) with an empty window system; at the end
// destroys every window through DestroyWindow and forgets all window-system state.
class HeadlessSession {
public:
    HeadlessSession();
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;
    host::HeadlessHost& host() { return *host_; }

private:
    host::HeadlessHost* host_;
};

// Forgets every window, class, queued message, timer and metric override without
// calling any window procedure.
void ResetWindowSystem();
// Destroys every top-level window through DestroyWindow (procedures see WM_DESTROY).
void DestroyAllWindows();

// Dispatches (TranslateMessage, DispatchMessageA) everything due now, paint and due
// timers included, then presents. The quit code when WM_QUIT came.
std::optional<int> PumpUntilIdle();
// Runs the message loop for `ms` of virtual time: everything due in that time,
// timers included, is dispatched; the clock stands `ms` later (or beyond, when a
// handler slept past the end). The quit code when WM_QUIT came.
std::optional<int> PumpFor(host::Millis ms);

// A key pressed and released: the first press, `repeat` - 1 auto-repeats, the
// release, wrapped in presses of the modifier keys (host::kShift, kCtrl, kAlt).
// Dispatched messages fold the repeats into one WM_KEYDOWN with count `repeat`.
void PressKey(int vk, int repeat = 1, unsigned modifiers = 0);
// Characters from the keyboard layout without key presses.
void TypeText(std::string_view utf8);
// Mouse events at client coordinates of `hwnd`, delivered to its top-level host window.
void MouseMove(HWND hwnd, int x, int y, unsigned buttons = 0);
void MouseDown(HWND hwnd, int x, int y, int button = 1);
void MouseUp(HWND hwnd, int x, int y, int button = 1);
void Click(HWND hwnd, int x, int y, int button = 1);
// The host window showing `hwnd` (its top-level window's).
host::WindowId HostWindow(HWND hwnd);

// Changes a GetSystemMetrics value (frame and caption sizes) until the next reset.
void SetMetric(int index, int value);

// A copy of what is drawn in the window's client area (or the whole window, frame
// included), from its top-level window's surface: children show as drawn. On a dense
// screen it has the surface's pixels, scale times the logical size each way.
gfx::Surface Pixels(HWND hwnd, bool client_only = true);
// One pixel at client coordinates, 0x00RRGGBB (the top left one of its square on a dense screen).
gfx::Pixel PixelAt(HWND hwnd, int x, int y);
// The picture enlarged `scale` times each way by repeating every pixel.
gfx::Surface Enlarged(const gfx::Surface& pixels, int scale);
// How many pixels differ; -1 when the sizes differ.
long CountDiffering(const gfx::Surface& a, const gfx::Surface& b);
// Text left out of every drawing (false) or drawn again (true): what stays is everything else.
void DrawGlyphs(bool drawn);
// Pictures and icons drawn finer for dense screens (true, the default), or the ordinary
// ones enlarged (false).
void DrawFinePictures(bool fine);

// The text of a rendering: the pixels where it differs from the same rendering without glyphs.
struct TextShape {
    int rows = 0;           // rows of pixels holding text
    int blocks = 0;         // aligned scale x scale squares holding text
    int uniform_blocks = 0; // of those, the ones of one colour throughout (all of an enlargement)
    int levels = 0;         // distinct colours of the text pixels
};
TextShape ShapeOfText(const gfx::Surface& with_text, const gfx::Surface& without_text, int scale);

// Writes Pixels(hwnd, client_only) as PNG; false when it cannot be written.
bool SavePng(HWND hwnd, const std::string& path, bool client_only = false);

} // namespace win32::testing
