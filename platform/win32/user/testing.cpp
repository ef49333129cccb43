/*
 * Test helpers that run the window system on a headless host. A HeadlessSession resets all
 * window-system state, installs the layer on a new HeadlessHost, and at its end destroys the
 * windows before resetting again. Pumping drains the queue through PeekMessageA, TranslateMessage
 * and DispatchMessageA, and stops early at WM_QUIT. The input helpers turn client coordinates into
 * points in the top-level host window and hand them to the HeadlessHost. The pixel readers copy
 * from the top-level window's surface, scaling logical rectangles to device pixels, and the
 * comparison helpers work on those copies.
 */
#include "win32/user/testing.h"

#include "gfx/grid.h"
#include "win32/gdi/bitmap.h"
#include "win32/gdi/font.h"
#include "gfx/png.h"
#include "win32/user/messages.h"
#include "win32api/layer.h"

#include <algorithm>
#include <set>

namespace win32::testing {

using namespace win32::user;

HeadlessSession::HeadlessSession()
{
    // The state is reset before the layer is installed, so the new host starts with no windows,
    // timers or queued messages from an earlier test.
    ResetWindowSystem();
    auto h = std::make_unique<host::HeadlessHost>();
    // Only a raw pointer is kept, because the unique_ptr is moved into InstallLayer.
    host_ = h.get();
    InstallLayer(std::move(h));
}

HeadlessSession::~HeadlessSession()
{
    // Windows are destroyed while their state still exists, so their procedures run; the reset
    // afterwards clears whatever is left.
    DestroyAllWindows();
    ResetWindowSystem();
}

void ResetWindowSystem() { ResetState(); }

void DestroyAllWindows()
{
    // The loop relies on DestroyWindow removing the front window from toplevels; the guard caps it
    // at 10000 passes in case a window stays.
    for (int guard = 0; guard < 10000 && !S().toplevels.empty(); ++guard) DestroyWindow(S().toplevels.front());
}

namespace {

std::optional<int> dispatch_ready()
{
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        // Returning at WM_QUIT leaves any messages behind it in the queue.
        if (m.message == WM_QUIT) return int(m.wParam);
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    return std::nullopt;
}

// This cast holds only while the installed host is a HeadlessHost, as it is inside a
// HeadlessSession.
host::HeadlessHost& headless() { return static_cast<host::HeadlessHost&>(host::current()); }

gfx::Point host_point(HWND hwnd, int x, int y)
{
    Window* w = Find(hwnd);
    // An unknown handle passes the coordinates through unchanged; otherwise they are shifted by
    // the client origin, so (10,5) with an origin of (4,30) becomes (14,35).
    if (!w) return {x, y};
    gfx::Point c = ClientOrigin(w);
    return {c.x + x, c.y + y};
}

} // namespace

std::optional<int> PumpUntilIdle() { return dispatch_ready(); }

std::optional<int> PumpFor(host::Millis ms)
{
    // The deadline is fixed once. Each pass drains what is due and then waits for input, but not
    // past the deadline.
    host::Millis end = host::current().now_ms() + ms;
    for (;;) {
        if (auto quit = dispatch_ready()) return quit;
        if (host::current().now_ms() >= end) return std::nullopt;
        WaitForInput(end);
    }
}

void PressKey(int vk, int repeat, unsigned modifiers)
{
    host::HeadlessHost& h = headless();
    // held grows as each modifier goes down, so Ctrl+Alt sends Ctrl with kCtrl and then Alt with
    // kCtrl|kAlt; the releases run in reverse order and clear the bits again.
    unsigned held = 0;
    for (auto [flag, key] : {std::pair{host::kShift, VK_SHIFT}, {host::kCtrl, VK_CONTROL}, {host::kAlt, VK_MENU}})
        if (modifiers & flag) {
            held |= flag;
            h.key_down(key, held);
        }
    // A repeat of 0 or less still presses once. Every press after the first is flagged as an
    // auto-repeat.
    for (int i = 0; i < std::max(repeat, 1); ++i) h.key_down(vk, modifiers, i > 0);
    h.key_up(vk, modifiers);
    for (auto [flag, key] : {std::pair{host::kAlt, VK_MENU}, {host::kCtrl, VK_CONTROL}, {host::kShift, VK_SHIFT}})
        if (modifiers & flag) {
            held &= ~unsigned(flag);
            h.key_up(key, held);
        }
}

void TypeText(std::string_view utf8) { headless().text(utf8); }

host::WindowId HostWindow(HWND hwnd)
{
    Window* w = Find(hwnd);
    // A child resolves to its top-level window's host window; an unknown handle gives 0.
    return w ? TopLevelOf(w)->host_id : 0;
}

void MouseMove(HWND hwnd, int x, int y, unsigned buttons)
{
    headless().mouse_move(HostWindow(hwnd), host_point(hwnd, x, y), buttons);
}

void MouseDown(HWND hwnd, int x, int y, int button)
{
    headless().mouse_down(HostWindow(hwnd), host_point(hwnd, x, y), button);
}

void MouseUp(HWND hwnd, int x, int y, int button)
{
    headless().mouse_up(HostWindow(hwnd), host_point(hwnd, x, y), button);
}

void Click(HWND hwnd, int x, int y, int button)
{
    // The move comes first, so the pointer is over the target before the button goes down.
    MouseMove(hwnd, x, y);
    MouseDown(hwnd, x, y, button);
    MouseUp(hwnd, x, y, button);
}

void SetMetric(int index, int value) { S().metrics[index] = value; }

gfx::Surface Pixels(HWND hwnd, bool client_only)
{
    Window* w = Find(hwnd);
    if (!w) return {};
    const Window* top = TopLevelOf(w);
    const gfx::Surface& src = top->surface;
    const gfx::Rect logical = client_only ? ClientRectInSurface(w) : WindowRectInSurface(w);
    // The logical rectangle is scaled to device pixels and clipped to the surface: at scale 2,
    // columns 10..20 become 20..40.
    gfx::Rect r = gfx::Grid{{}, top->scale}.device(logical).intersected(src.bounds());
    gfx::Surface out(r.width(), r.height());
    for (int y = 0; y < r.height(); ++y)
        std::copy(src.row(r.top + y) + r.left, src.row(r.top + y) + r.right, out.row(y));
    return out;
}

gfx::Pixel PixelAt(HWND hwnd, int x, int y)
{
    Window* w = Find(hwnd);
    if (!w) return 0;
    const Window* top = TopLevelOf(w);
    const gfx::Surface& src = top->surface;
    gfx::Point c = ClientOrigin(w);
    // At scale 2 the client point (3,1) maps to the top-left pixel of its square in device pixels.
    const gfx::Point p = gfx::Grid{{}, top->scale}.device(gfx::Point{c.x + x, c.y + y});
    // A point off the surface reads as 0, as an unknown window does.
    if (!src.bounds().contains(p)) return 0;
    return src.at(p.x, p.y);
}

gfx::Surface Enlarged(const gfx::Surface& pixels, int scale)
{
    gfx::Surface out(pixels.width() * scale, pixels.height() * scale);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, pixels.at(x / scale, y / scale));
    return out;
}

long CountDiffering(const gfx::Surface& a, const gfx::Surface& b)
{
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    long n = 0;
    // Each comparison adds 1 when the pixels differ.
    for (std::size_t i = 0; i < a.pixels().size(); ++i) n += a.pixels()[i] != b.pixels()[i];
    return n;
}

void DrawGlyphs(bool drawn) { win32::gdi::SetGlyphsDrawn(drawn); }
void DrawFinePictures(bool fine) { win32::gdi::SetFinePictures(fine); }

TextShape ShapeOfText(const gfx::Surface& with_text, const gfx::Surface& without_text, int scale)
{
    TextShape shape;
    // With mismatched sizes, every count stays 0.
    if (CountDiffering(with_text, without_text) < 0) return shape;
    auto text_at = [&](int x, int y) { return with_text.at(x, y) != without_text.at(x, y); };
    std::set<gfx::Pixel> colours;
    for (int y = 0; y < with_text.height(); ++y) {
        bool any = false;
        for (int x = 0; x < with_text.width(); ++x)
            if (text_at(x, y)) {
                any = true;
                colours.insert(with_text.at(x, y));
            }
        // A row counts once, however many text pixels it holds.
        shape.rows += any;
    }
    shape.levels = int(colours.size());
    // Only whole aligned squares are visited, so at scale 2 a 7-pixel width gives 3 columns of
    // squares and its last column is skipped.
    for (int by = 0; by + scale <= with_text.height(); by += scale)
        for (int bx = 0; bx + scale <= with_text.width(); bx += scale) {
            bool text = false, uniform = true;
            for (int y = by; y < by + scale; ++y)
                for (int x = bx; x < bx + scale; ++x) {
                    text = text || text_at(x, y);
                    // Uniformity compares every pixel of the square with its top-left one,
                    // background pixels included.
                    uniform = uniform && with_text.at(x, y) == with_text.at(bx, by);
                }
            shape.blocks += text;
            shape.uniform_blocks += text && uniform;
        }
    return shape;
}

bool SavePng(HWND hwnd, const std::string& path, bool client_only)
{
    return gfx::write_png(Pixels(hwnd, client_only), path);
}

} // namespace win32::testing
