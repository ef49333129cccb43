// Windows as the user and the system see them: activation, system commands from the
// host and the caption buttons, mouse routing, and the window's own data.
#include "test_windows.h"

#include "win32/user/hooks.h"

namespace {

using namespace testwin;
using win32::testing::Click;
using win32::testing::HostWindow;
using win32::testing::PumpUntilIdle;

using Windows = UserTest;

// Gathers the wParam of every logged WM_SYSCOMMAND for hwnd, in the order sent, so a test can
// compare the whole sequence of system commands against a list.
std::vector<WPARAM> commands(HWND hwnd)
{
    std::vector<WPARAM> out;
    // The low four bits of a WM_SYSCOMMAND wParam are used internally by the system, so they are
    // masked off before comparing with SC_MINIMIZE, SC_RESTORE or SC_CLOSE.
    for (const Entry& e : Of(hwnd, WM_SYSCOMMAND)) out.push_back(e.wp & 0xFFF0);
    return out;
}

// A host-side minimise or restore must turn into exactly one SC_ command each, change the iconic
// state and the host's show state together, and a repeated event for the state already held must
// add nothing.
TEST_F(Windows, HostMinimiseAndRestoreGoThroughTheWindowProcedureOnce)
{
    HWND main = Top(WS_OVERLAPPED | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 10, 10, 300, 200);
    PumpUntilIdle();
    host::WindowId id = HostWindow(main);
    host().window_event(host::EventType::Minimized, id);
    PumpUntilIdle();
    EXPECT_EQ(commands(main), (std::vector<WPARAM>{SC_MINIMIZE}));
    EXPECT_TRUE(IsIconic(main));
    EXPECT_EQ(host().window(id)->state, host::ShowState::Minimized);
    ASSERT_FALSE(Of(main, WM_SIZE).empty());
    // The last WM_SIZE, not just any, must report SIZE_MINIMIZED, since earlier ones come from
    // creation.
    EXPECT_EQ(Of(main, WM_SIZE).back().wp, WPARAM(SIZE_MINIMIZED));

    host().window_event(host::EventType::Minimized, id); // already so: nothing more
    PumpUntilIdle();
    EXPECT_EQ(commands(main).size(), 1u);

    host().window_event(host::EventType::Restored, id);
    PumpUntilIdle();
    EXPECT_EQ(commands(main), (std::vector<WPARAM>{SC_MINIMIZE, SC_RESTORE}));
    EXPECT_FALSE(IsIconic(main));
    EXPECT_EQ(host().window(id)->state, host::ShowState::Normal);
    // Restoring also makes the window active again.
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(Windows, CaptionButtonsAndTheHostsCloseBecomeSystemCommands)
{
    HWND main = Top(WS_OVERLAPPED | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 0, 0, 300, 200);
    PumpUntilIdle();
    host::WindowId id = HostWindow(main);
    // Frame 3, caption 18: buttons of 16 x 14 from y 4; close at x 279, minimise at x 261.
    EXPECT_TRUE(host().is_caption(id, {100, 10}));
    // x 285 lies on the close button (279 to 294), so it is not part of the draggable caption.
    EXPECT_FALSE(host().is_caption(id, {285, 10}));
    // y 100 is below the caption band, which ends at frame 3 plus caption 18, that is 21.
    EXPECT_FALSE(host().is_caption(id, {100, 100}));

    // x 265 falls inside the minimise button (261 to 276), so this press and release must arrive
    // as one WM_NCLBUTTONDOWN and then SC_MINIMIZE.
    host().mouse_down(id, {265, 10});
    host().mouse_up(id, {265, 10});
    PumpUntilIdle();
    EXPECT_EQ(Of(main, WM_NCLBUTTONDOWN).size(), 1u);
    EXPECT_EQ(commands(main), (std::vector<WPARAM>{SC_MINIMIZE}));
    EXPECT_TRUE(IsIconic(main));
    // Restored so that the next click lands on a visible caption again.
    ShowWindow(main, SW_RESTORE);

    // x 285 is on the close button; its SC_CLOSE reaches WM_CLOSE, whose default handling destroys
    // the window.
    host().mouse_down(id, {285, 10});
    host().mouse_up(id, {285, 10});
    PumpUntilIdle();
    EXPECT_EQ(Of(main, WM_CLOSE).size(), 1u);
    EXPECT_FALSE(IsWindow(main));

    HWND other = Top(WS_OVERLAPPED | WS_SYSMENU | WS_VISIBLE, 0, 0, 300, 200);
    EnableWindow(other, FALSE);
    host().window_event(host::EventType::Close, HostWindow(other)); // disabled: no
    PumpUntilIdle();
    EXPECT_TRUE(IsWindow(other));
    // Once enabled, the same host close event goes through SC_CLOSE and destroys the window.
    EnableWindow(other, TRUE);
    host().window_event(host::EventType::Close, HostWindow(other));
    PumpUntilIdle();
    EXPECT_EQ(commands(other), (std::vector<WPARAM>{SC_CLOSE}));
    EXPECT_FALSE(IsWindow(other));
}

TEST_F(Windows, DraggedByTheUserTheWindowKnowsItsNewPlace)
{
    HWND main = Top(WS_OVERLAPPED | WS_VISIBLE, 10, 10, 300, 200);
    HWND child = Child(main, 1, 5, 5, 20, 20);
    PumpUntilIdle();
    // Cleared so that only the WM_MOVE caused by the drag is counted below.
    log.clear();
    // The host lets the user drag the caption, not the client area, and not while the
    // window is disabled (behind a modal dialog).
    EXPECT_TRUE(host().is_caption(HostWindow(main), {100, 10}));
    EXPECT_FALSE(host().is_caption(HostWindow(main), {100, 50}));
    EnableWindow(main, FALSE);
    EXPECT_FALSE(host().is_caption(HostWindow(main), {100, 10}));
    EnableWindow(main, TRUE);
    // The host reports the new top-left of the outer frame.
    host().window_moved(HostWindow(main), {200, 150});
    PumpUntilIdle();
    RECT r;
    GetWindowRect(child, &r);
    // The child's screen position is window left 200 plus frame 3 plus child x 5, that is 208; top
    // is 150 plus frame 3, caption 18 and child y 5, that is 176.
    EXPECT_EQ(r.left, 200 + 3 + 5);
    EXPECT_EQ(r.top, 150 + 3 + 18 + 5);
    ASSERT_EQ(Of(main, WM_MOVE).size(), 1u);
    // WM_MOVE carries the client origin in screen terms: 200 + 3 = 203 and 150 + 3 + 18 = 171.
    EXPECT_EQ(Of(main, WM_MOVE)[0].lp, MAKELPARAM(203, 171));
}

// A frameless window that covers the screen is the desktop's to show full screen; a framed
// one of the same size, or the backdrop moved off part of the screen, is not.
TEST_F(Windows, OnlyAFramelessWindowCoveringTheScreenIsFullScreen)
{
    HWND backdrop = Top(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND framed = Top(WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 1024, 768);
    // Not visible, yet already counted as full screen, because it is frameless and covers 1024 by
    // 768 from 0,0.
    HWND born_covering = Top(WS_POPUP, 0, 0, 1024, 768);
    PumpUntilIdle();
    auto full_screen = [this](HWND h) { return host().window(HostWindow(h))->spec.full_screen; };
    EXPECT_FALSE(full_screen(backdrop));
    EXPECT_FALSE(full_screen(framed));
    EXPECT_TRUE(full_screen(born_covering));
    // Growing the backdrop to cover the screen makes it full screen at once, with no message pump
    // needed.
    SetWindowPos(backdrop, nullptr, 0, 0, 1024, 768, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(full_screen(backdrop));
    // Moving it one pixel right with SWP_NOSIZE leaves column 0 uncovered, so it is no longer full
    // screen.
    SetWindowPos(backdrop, nullptr, 1, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(full_screen(backdrop));
}
// The menu module's part of the non-client area: it measures and draws the bar and
// hears the clicks in it.
TEST_F(Windows, TheMenuBarIsMeasuredDrawnAndClickedThroughTheHooks)
{
    std::vector<POINT> clicks;
    win32::user::MenuBarHooks hooks;
    // The height hook decides the bar's height: 25 here, whatever the menu holds.
    hooks.height = [](HWND, HMENU, int) { return 25; };
    hooks.draw = [](HWND, HMENU, HDC dc, const RECT& bar) {
        RECT r = bar;
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    };
    hooks.click = [&](HWND, HMENU, POINT screen) { clicks.push_back(screen); };
    // The hooks are in place before the window is created, so the window's frame and client area
    // are computed with them from the start.
    win32::user::SetMenuBarHooks(hooks);
    HWND main = Top(WS_OVERLAPPED | WS_SYSMENU | WS_VISIBLE, 100, 100, 300, 200, CreateMenu());
    PumpUntilIdle();
    RECT bar;
    ASSERT_TRUE(win32::user::MenuBarRect(main, &bar));
    // Bar coordinates are relative to the window: it starts below frame 3 and caption 18.
    EXPECT_EQ(bar.top, 3 + 18);
    EXPECT_EQ(bar.bottom, 3 + 18 + 25);
    RECT cr, wr;
    GetClientRect(main, &cr);
    GetWindowRect(main, &wr);
    // Non-client height is top frame 3, caption 18, bar 25 and bottom frame 3, that is 49.
    EXPECT_EQ((wr.bottom - wr.top) - cr.bottom, 3 + 18 + 25 + 3);
    // Three rows into the bar the draw hook's black fill must show, as 0.
    EXPECT_EQ(win32::testing::Pixels(main, false).at(50, bar.top + 3), 0u);

    host().mouse_down(HostWindow(main), {50, bar.top + 3});
    host().mouse_up(HostWindow(main), {50, bar.top + 3});
    PumpUntilIdle();
    ASSERT_EQ(clicks.size(), 1u);
    // The click hook gets screen coordinates: window left 100 plus 50 gives 150, and y is 100 plus
    // bar.top plus 3.
    EXPECT_EQ(clicks[0].x, 150);
    EXPECT_EQ(clicks[0].y, 100 + bar.top + 3);
}

TEST_F(Windows, MouseGoesToTheWindowUnderThePointerOrTheCapture)
{
    // Only a class with CS_DBLCLKS turns a quick second press into WM_LBUTTONDBLCLK; the dbl child
    // below uses it.
    Register("Dbl", nullptr, CS_DBLCLKS);
    HWND top = Top(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND child = Child(top, 1, 50, 50, 40, 40);
    HWND disabled = Child(top, 2, 100, 100, 40, 40, WS_VISIBLE | WS_DISABLED);
    HWND dbl = Child(top, 3, 0, 150, 40, 40, WS_VISIBLE, 0, "Dbl");
    PumpUntilIdle();
    log.clear();

    // 60,70 in top lies inside child at 50,50, so the press arrives at client 10,20.
    Click(top, 60, 70);
    // The extra argument makes this a right-button click, checked below as WM_RBUTTONDOWN, over
    // the disabled child at 100,100.
    Click(top, 110, 110, 3);
    PumpUntilIdle();
    auto downs = Of(child, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].lp, MAKELPARAM(10, 20));
    EXPECT_TRUE(downs[0].wp & MK_LBUTTON);
    EXPECT_EQ(Of(child, WM_LBUTTONUP).size(), 1u);
    auto right = Of(top, WM_RBUTTONDOWN); // a disabled control passes clicks to the window under it
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].lp, MAKELPARAM(110, 110));
    EXPECT_TRUE(Of(disabled, WM_RBUTTONDOWN).empty());

    // With capture, a click far outside the child still goes to it, in child coordinates: 150 - 50
    // = 100 and 10 - 50 = -40.
    SetCapture(child);
    Click(top, 150, 10);
    PumpUntilIdle();
    ASSERT_EQ(Of(child, WM_LBUTTONDOWN).size(), 2u);
    EXPECT_EQ(Of(child, WM_LBUTTONDOWN).back().lp, MAKELPARAM(100, -40));
    ReleaseCapture();
    // Releasing the capture tells the old holder once with WM_CAPTURECHANGED.
    EXPECT_EQ(Of(child, WM_CAPTURECHANGED).size(), 1u);

    // Two quick presses 1 pixel apart make a down and a double click; after 600 ms on the virtual
    // clock the third is a plain down again.
    Click(dbl, 5, 5);
    Click(dbl, 6, 5);
    PumpUntilIdle();
    host().advance(600);
    Click(dbl, 6, 5);
    PumpUntilIdle();
    std::vector<UINT> clicks;
    for (const Entry& e : log)
        if (e.hwnd == dbl && (e.msg == WM_LBUTTONDOWN || e.msg == WM_LBUTTONDBLCLK)) clicks.push_back(e.msg);
    EXPECT_EQ(clicks, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));

    // WindowFromPoint skips the disabled child and returns top at 120,120, while
    // ChildWindowFromPoint still returns the disabled child there.
    EXPECT_EQ(WindowFromPoint(POINT{70, 70}), child);
    EXPECT_EQ(WindowFromPoint(POINT{120, 120}), top);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{120, 120}), disabled);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{5, 5}), top);
    POINT cursor;
    GetCursorPos(&cursor);
    // The cursor stays where the last click was: dbl at 0,150 plus 6,5 gives 6,155.
    EXPECT_EQ(cursor.x, 6);
    EXPECT_EQ(cursor.y, 155);
}

// Input that arrives together (a busy program) goes where the handling of what came
// before it sends it: a capture taken by a press and released by the release applies.
TEST_F(Windows, MouseInputIsRoutedWhenItsTurnComesAfterTheMessagesBeforeIt)
{
    HWND top = Top(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND button = Child(top, 1, 10, 10, 40, 20);
    HWND other = Child(top, 2, 100, 10, 40, 20);
    // The button takes the capture on its press and gives it up on its release, so routing of the
    // later queued input depends on these handlers having run first.
    handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == button && m == WM_LBUTTONDOWN) SetCapture(button);
        if (h == button && m == WM_LBUTTONUP) ReleaseCapture();
        return std::nullopt;
    };
    PumpUntilIdle();
    log.clear();

    // All four inputs are queued before any pumping, as a busy program would receive them.
    win32::testing::MouseDown(top, 20, 20);
    win32::testing::MouseMove(top, 60, 150, 1); // dragged off while held
    win32::testing::MouseUp(top, 60, 150);
    Click(top, 110, 15);
    PumpUntilIdle();

    ASSERT_EQ(Of(button, WM_MOUSEMOVE).size(), 1u);
    // Held by the capture, the move and release reach the button in its own coordinates: 60 - 10 =
    // 50 and 150 - 10 = 140.
    EXPECT_EQ(Of(button, WM_MOUSEMOVE)[0].lp, MAKELPARAM(50, 140));
    ASSERT_EQ(Of(button, WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(Of(button, WM_LBUTTONUP)[0].lp, MAKELPARAM(50, 140));
    EXPECT_EQ(Of(button, WM_LBUTTONDOWN).size(), 1u);
    ASSERT_EQ(Of(other, WM_LBUTTONDOWN).size(), 1u);
    // After the release frees the capture, the next click is routed by position to other at
    // 100,10: 110 - 100 = 10, 15 - 10 = 5.
    EXPECT_EQ(Of(other, WM_LBUTTONDOWN)[0].lp, MAKELPARAM(10, 5));
    EXPECT_EQ(Of(other, WM_LBUTTONUP).size(), 1u);
    EXPECT_TRUE(Of(top, WM_LBUTTONUP).empty());
}

// TrackMouseEvent(TME_LEAVE): the window hears once that the pointer went to another
// window, or out of all of them (the host says so), or was elsewhere already.
TEST_F(Windows, ATrackingWindowHearsOnceThatThePointerLeftIt)
{
    HWND top = Top(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND a = Child(top, 1, 10, 10, 40, 40);
    HWND b = Child(top, 2, 100, 10, 40, 40);
    // Every move over a re-arms TME_LEAVE tracking, which ends once a leave is delivered.
    handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == a && m == WM_MOUSEMOVE) {
            TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, a, 0};
            EXPECT_TRUE(TrackMouseEvent(&tme));
        }
        return std::nullopt;
    };
    auto leaves = [&](HWND h) { return Of(h, WM_MOUSELEAVE).size(); };
    PumpUntilIdle();
    log.clear();

    win32::testing::MouseMove(top, 20, 20);
    PumpUntilIdle();
    win32::testing::MouseMove(top, 110, 20);
    PumpUntilIdle();
    ASSERT_EQ(leaves(a), 1u);
    std::vector<UINT> order;
    for (const Entry& e : log)
        if ((e.hwnd == a && e.msg == WM_MOUSELEAVE) || (e.hwnd == b && e.msg == WM_MOUSEMOVE)) order.push_back(e.msg);
    // a's WM_MOUSELEAVE comes before b's first WM_MOUSEMOVE.
    EXPECT_EQ(order, (std::vector<UINT>{WM_MOUSELEAVE, WM_MOUSEMOVE}));

    win32::testing::MouseMove(top, 20, 20);
    PumpUntilIdle();
    // Two host leave events give a only one more WM_MOUSELEAVE, because the first ends the
    // tracking; b never asked, so it gets none.
    host().window_event(host::EventType::MouseLeave, HostWindow(top));
    host().window_event(host::EventType::MouseLeave, HostWindow(top));
    PumpUntilIdle();
    EXPECT_EQ(leaves(a), 2u);
    EXPECT_EQ(leaves(b), 0u);

    TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, a, 0}; // the pointer is out of every window
    EXPECT_TRUE(TrackMouseEvent(&tme));
    PumpUntilIdle();
    // The pointer is already outside every window, so arming tracking delivers the leave at once.
    EXPECT_EQ(leaves(a), 3u);

    // Cancelled, or held by the capture: nothing.
    win32::testing::MouseMove(top, 20, 20);
    PumpUntilIdle();
    // TME_CANCEL drops the tracking that the last move armed, so neither the move away nor the
    // move back yields a leave.
    tme.dwFlags = TME_LEAVE | TME_CANCEL;
    EXPECT_TRUE(TrackMouseEvent(&tme));
    win32::testing::MouseMove(top, 110, 20);
    PumpUntilIdle();
    win32::testing::MouseMove(top, 20, 20);
    PumpUntilIdle();
    EXPECT_EQ(leaves(a), 3u);
    handler = nullptr; // tracking since the last move
    // While a holds the capture, neither moving over b nor the host's leave produces
    // WM_MOUSELEAVE.
    SetCapture(a);
    win32::testing::MouseMove(top, 110, 20, 1);
    host().window_event(host::EventType::MouseLeave, HostWindow(top));
    PumpUntilIdle();
    EXPECT_EQ(leaves(a), 3u);
    ReleaseCapture();
    // With the capture gone, the next move away delivers the leave that tracking still holds.
    win32::testing::MouseMove(top, 110, 20);
    PumpUntilIdle();
    EXPECT_EQ(leaves(a), 4u);
}

TEST_F(Windows, ClickingAnInactiveWindowActivatesItAndTheHostsFocusFollows)
{
    HWND a = Top(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND b = Top(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
    // The window created last is the active one and holds the host's focus.
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(host().focused(), HostWindow(b));
    log.clear();
    Click(a, 10, 10);
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(host().focused(), HostWindow(a));
    ASSERT_EQ(Of(a, WM_MOUSEACTIVATE).size(), 1u);
    ASSERT_EQ(Of(a, WM_ACTIVATE).size(), 1u);
    // Activation by a click is reported as WA_CLICKACTIVE, and the window losing activation gets
    // WA_INACTIVE with the new window in lParam.
    EXPECT_EQ(LOWORD(Of(a, WM_ACTIVATE)[0].wp), WA_CLICKACTIVE);
    ASSERT_EQ(Of(b, WM_ACTIVATE).size(), 1u);
    EXPECT_EQ(LOWORD(Of(b, WM_ACTIVATE)[0].wp), WA_INACTIVE);
    EXPECT_EQ(Of(b, WM_ACTIVATE)[0].lp, reinterpret_cast<LPARAM>(a));
    // The click that activated a is still delivered as an ordinary press.
    EXPECT_EQ(Of(a, WM_LBUTTONDOWN).size(), 1u);

    // The system takes the keyboard away and gives it to the other window.
    host().window_event(host::EventType::FocusOut, HostWindow(a));
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    host().window_event(host::EventType::FocusIn, HostWindow(b));
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(GetFocus(), b);
}

// A window manager gives the system's focus to a disabled window on a click (a backdrop
// behind the program's window): the window that had it takes it back, and the program
// sees no change of activation or focus at all.
TEST_F(Windows, ADisabledWindowGivenTheSystemsFocusHandsItBack)
{
    HWND backdrop = Top(WS_POPUP | WS_VISIBLE | WS_DISABLED, 0, 0, 400, 300);
    HWND main = Top(WS_POPUP | WS_VISIBLE, 50, 50, 100, 100);
    HWND box = Child(main, 7, 10, 10, 20, 20);
    SetFocus(box);
    ASSERT_EQ(GetActiveWindow(), main);
    log.clear();
    // The host's focus is moved first, then both focus events arrive together, as a window manager
    // would send them.
    host().focus_window(HostWindow(backdrop));
    host().window_event(host::EventType::FocusOut, HostWindow(main));
    host().window_event(host::EventType::FocusIn, HostWindow(backdrop));
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), box);
    // The host's focus is handed back to main, and no activation or focus message reaches the
    // program.
    EXPECT_EQ(host().focused(), HostWindow(main));
    EXPECT_TRUE(Of(main, WM_ACTIVATE).empty());
    EXPECT_TRUE(Of(box, WM_KILLFOCUS).empty());
    EXPECT_TRUE(Of(backdrop, WM_ACTIVATE).empty());
}

// Answers WM_USER itself with 77 and forwards every other message to the procedure kept in
// GWLP_USERDATA, so that value must be stored before any other message reaches the window.
LRESULT CALLBACK Subclass(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_USER) return 77;
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(h, GWLP_USERDATA));
    return CallWindowProcA(previous, h, m, w, l);
}

TEST_F(Windows, TextProcedureStylesAndExtraBytes)
{
    // The class gives each window 16 extra bytes for the index checks below.
    Register("Extra", nullptr, 0, 16);
    HWND top = Top(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, nullptr, 0, nullptr, "Extra");
    SetWindowTextA(top, "Žluť");
    EXPECT_EQ(host().window(HostWindow(top))->spec.title, "Žluť");
    // The length is in bytes: Ž and ť each take two bytes in UTF-8, so four letters make 6.
    EXPECT_EQ(GetWindowTextLengthA(top), 6);
    char buf[8];
    EXPECT_EQ(GetWindowTextA(top, buf, 4), 3); // "Žl": the next letter does not fit whole
    EXPECT_STREQ(buf, "Žl");
    // A 2-byte buffer leaves room for one byte, and Ž needs two, so nothing is copied.
    EXPECT_EQ(GetWindowTextA(top, buf, 2), 0);

    // Offset 8 is a valid index into the 16 extra bytes and reads back what was set, while offset
    // 9 fails and sets ERROR_INVALID_INDEX.
    EXPECT_EQ(SetWindowLongPtrA(top, 8, 1234), 0);
    EXPECT_EQ(GetWindowLongPtrA(top, 8), 1234);
    EXPECT_EQ(GetWindowLongPtrA(top, 9), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_INDEX));
    SetWindowLongA(top, 0, -5);
    EXPECT_EQ(GetWindowLongA(top, 0), -5);

    HWND child = Child(top, 1001, 0, 0, 10, 10);
    EXPECT_EQ(GetDlgCtrlID(child), 1001);
    EXPECT_EQ(GetDlgItem(top, 1001), child);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_TRUE(IsChild(top, child));

    // Swapping the procedure returns the previous one, the fixture's logging Proc, which is then
    // kept in GWLP_USERDATA for Subclass to forward to.
    auto old = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
    EXPECT_EQ(old, Proc);
    SetWindowLongPtrA(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(old));
    log.clear();
    // WM_USER is answered by Subclass and never reaches Proc, so it is not logged; WM_USER + 1 is
    // forwarded and logged once.
    EXPECT_EQ(SendMessageA(child, WM_USER, 0, 0), 77);
    SendMessageA(child, WM_USER + 1, 0, 0);
    EXPECT_TRUE(Of(child, WM_USER).empty());
    EXPECT_EQ(Of(child, WM_USER + 1).size(), 1u);

    DWORD style = DWORD(GetWindowLongPtrA(child, GWL_STYLE));
    EXPECT_TRUE(style & WS_VISIBLE);
    // Clearing WS_VISIBLE through GWL_STYLE alone is enough for IsWindowVisible to report false.
    SetWindowLongPtrA(child, GWL_STYLE, style & ~WS_VISIBLE);
    EXPECT_FALSE(IsWindowVisible(child));
}

TEST_F(Windows, ClassesAreFoundInAnyCaseAndMadeOnDemand)
{
    // A class named TEST already exists, so registering it again returns 0 with
    // ERROR_CLASS_ALREADY_EXISTS.
    EXPECT_EQ(Register("TEST", nullptr), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_ALREADY_EXISTS));
    // The resolver stays in place for the rest of the process, so the static flag keeps a repeated
    // run of this test from adding a second one.
    static bool added = false;
    if (!added) {
        added = true;
        win32::user::AddClassResolver([](std::string_view name) {
            // The resolver answers only for the exact name LateClass, registering it on first use.
            return name == "LateClass" && Register("LateClass", reinterpret_cast<HBRUSH>(COLOR_MENU + 1)) != 0;
        });
    }
    // LateClass is not registered beforehand; creating the window must go through the resolver.
    HWND late = CreateWindowExA(0, "LateClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(late, nullptr);
    char name[16];
    EXPECT_EQ(GetClassNameA(late, name, sizeof name), 9);
    EXPECT_STREQ(name, "LateClass");
    EXPECT_EQ(GetClassLongPtrA(late, GCLP_HBRBACKGROUND), ULONG_PTR(COLOR_MENU + 1));
    // The lowercase name still finds the class, but it cannot be unregistered while a window of it
    // exists.
    EXPECT_FALSE(UnregisterClassA("lateclass", nullptr)); // in use
    DestroyWindow(late);
    EXPECT_TRUE(UnregisterClassA("lateclass", nullptr));
    WNDCLASSEXA info{};
    // The lookup ignores case: "test" finds TEST, whose procedure is the fixture's Proc.
    EXPECT_TRUE(GetClassInfoExA(nullptr, "test", &info));
    EXPECT_EQ(info.lpfnWndProc, Proc);
}

} // namespace
