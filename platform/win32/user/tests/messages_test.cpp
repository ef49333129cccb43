// Sending, posting, quitting and destroying, also from inside handlers and nested loops.
#include "test_windows.h"

#include <algorithm>

namespace {

using namespace testwin;
using win32::testing::PumpUntilIdle;

using Messages = UserTest;

TEST_F(Messages, SendMessageNestsAndReturnsThroughEveryLevel)
{
    HWND a = Top(WS_POPUP, 0, 0, 50, 50);
    HWND b = Top(WS_POPUP, 0, 0, 50, 50);
    // Each level sends to the next before returning, so a's first handler is still running while
    // b's and a's second run. w grows 1, 2, 3, the innermost returns 30, and each level on the way
    // out adds 1.
    handler = [&](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (h == a && m == WM_USER) return SendMessageA(b, WM_USER + 1, w + 1, 0) + 1;
        if (h == b && m == WM_USER + 1) return SendMessageA(a, WM_USER + 2, w + 1, 0) + 1;
        if (h == a && m == WM_USER + 2) return LRESULT(w * 10);
        return std::nullopt;
    };
    // Cleared after creation so the log holds only the three nested sends.
    log.clear();
    EXPECT_EQ(SendMessageA(a, WM_USER, 1, 0), 32); // 3 * 10 + 1 + 1
    std::vector<UINT> order;
    for (const Entry& e : log) order.push_back(e.msg);
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_USER + 2}));

    DestroyWindow(b);
    // Once b is destroyed, sending to it returns 0 and posting to it fails instead of reaching a
    // handler.
    EXPECT_EQ(SendMessageA(b, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessageA(b, WM_USER, 0, 0));
}

TEST_F(Messages, PostedMessagesComeInOrderThenTheQuit)
{
    HWND a = Top(WS_POPUP, 0, 0, 50, 50);
    // Drains the creation-time messages so that the queue holds only what is posted below.
    PumpUntilIdle();
    PostMessageA(a, WM_USER + 1, 0, 0);
    // The quit is posted between two window messages. GetMessage still returns all three posted
    // messages first and ends the loop only after them, leaving WM_QUIT and the exit code 5 in m.
    PostQuitMessage(5);
    PostMessageA(a, WM_USER + 2, 0, 0);
    PostMessageA(nullptr, WM_USER + 3, 7, 0); // a thread message: no window

    MSG m;
    std::vector<UINT> got;
    while (GetMessageA(&m, nullptr, 0, 0)) {
        got.push_back(m.message);
        DispatchMessageA(&m);
    }
    EXPECT_EQ(got, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_USER + 3}));
    EXPECT_EQ(m.message, UINT(WM_QUIT));
    EXPECT_EQ(m.wParam, 5u);

    // The system asking the process to end is a quit with code 0.
    host().window_event(host::EventType::Quit, 0);
    EXPECT_EQ(PumpUntilIdle(), 0);
}

TEST_F(Messages, PeekFiltersByWindowAndRangeAndCanLeaveTheMessage)
{
    HWND a = Top(WS_POPUP, 0, 0, 50, 50);
    HWND b = Top(WS_POPUP, 0, 0, 50, 50);
    PumpUntilIdle();
    PostMessageA(a, WM_USER + 1, 0, 0);
    PostMessageA(b, WM_USER + 2, 0, 0);
    MSG m;
    // With a window filter, b's message is found though a's was posted earlier, and PM_NOREMOVE
    // leaves it queued.
    ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, UINT(WM_USER + 2));
    // A range of exactly WM_USER+2 with no window filter removes b's message.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
    EXPECT_EQ(m.hwnd, b);
    // With no filter, a's remaining message comes out; the queue is then empty, so the next peek
    // fails.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, UINT(WM_USER + 1));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Messages, DestroyReachesParentsFirstAndFreesChildrenFirst)
{
    HWND top = Top(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 200);
    HWND c1 = Child(top, 1, 0, 0, 50, 50);
    HWND c2 = Child(top, 2, 60, 0, 50, 50);
    HWND g = Child(c1, 3, 0, 0, 10, 10);
    std::vector<HWND> all{top, c1, c2, g};
    // Set from inside top's WM_DESTROY handler, to show that its child and grandchild still exist
    // at that moment.
    bool children_alive_in_parent_destroy = false;
    handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_DESTROY && h == top) children_alive_in_parent_destroy = IsWindow(c1) && IsWindow(g);
        return std::nullopt;
    };
    PostMessageA(c2, WM_USER, 0, 0); // still queued when c2 goes
    log.clear();
    EXPECT_TRUE(DestroyWindow(top));
    EXPECT_TRUE(children_alive_in_parent_destroy);

    // Index of the first log entry for a window and message, or -1, so order across windows can be
    // compared.
    auto index = [&](HWND h, UINT m) {
        auto it = std::find_if(log.begin(), log.end(), [&](const Entry& e) { return e.hwnd == h && e.msg == m; });
        return it == log.end() ? -1 : int(it - log.begin());
    };
    for (HWND h : all) {
        ASSERT_GE(index(h, WM_DESTROY), 0);
        ASSERT_GE(index(h, WM_NCDESTROY), 0);
        EXPECT_FALSE(IsWindow(h));
    }
    // For each parent-child edge of the tree: WM_DESTROY goes parent before child, and
    // WM_NCDESTROY goes child before parent.
    for (auto [parent, child] : {std::pair{top, c1}, {top, c2}, {c1, g}}) {
        EXPECT_LT(index(parent, WM_DESTROY), index(child, WM_DESTROY));
        EXPECT_GT(index(parent, WM_NCDESTROY), index(child, WM_NCDESTROY));
    }
    log.clear();
    // Proc logs every dispatched message, so an empty result shows the WM_USER queued for c2 was
    // dropped with it.
    PumpUntilIdle();
    EXPECT_TRUE(Of(c2, WM_USER).empty());
}

TEST_F(Messages, DestroyedOwnerTakesItsOwnedWindowsFirst)
{
    HWND owner = Top(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 200);
    HWND owned = Top(WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr, 0, owner);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    // For a top-level owned window, GetParent returns the owner.
    EXPECT_EQ(GetParent(owned), owner);
    log.clear();
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owned));
    auto destroys = OfMsg(WM_NCDESTROY);
    // Exactly two windows get WM_NCDESTROY, the owned one before its owner.
    ASSERT_EQ(destroys.size(), 2u);
    EXPECT_EQ(destroys[0].hwnd, owned);
}

// A nested loop (as a modal dialog runs) in which the window that ends it destroys
// itself from its own handler, while further messages for it wait in the queue.
TEST_F(Messages, NestedLoopSurvivesAWindowDestroyingItself)
{
    HWND a = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    // b is owned by a, so a becomes active again once b is gone.
    HWND b = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, 0, a);
    int nested_dispatched = 0;
    handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == a && m == WM_USER) {
            PostMessageA(b, WM_USER + 1, 0, 0);
            PostMessageA(b, WM_USER + 2, 0, 0);
            MSG msg;
            // IsWindow(b) is checked before each GetMessage, so the loop ends as soon as b is
            // destroyed instead of waiting on the queue.
            while (IsWindow(b) && GetMessageA(&msg, nullptr, 0, 0)) {
                ++nested_dispatched;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            return 0;
        }
        if (h == b && m == WM_USER + 1) {
            DestroyWindow(b);
            return 0;
        }
        return std::nullopt;
    };
    PumpUntilIdle();
    // Inside the nested loop the queue holds a's WM_USER+3, then b's +1 and +2. +3 is dispatched
    // first, +1 destroys b and stops the loop, and +2 goes with b.
    PostMessageA(a, WM_USER, 0, 0);
    PostMessageA(a, WM_USER + 3, 0, 0);
    log.clear();
    PumpUntilIdle();
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(Of(b, WM_NCDESTROY).size(), 1u);
    EXPECT_TRUE(Of(b, WM_USER + 2).empty());  // dropped with its window
    EXPECT_EQ(Of(a, WM_USER + 3).size(), 1u); // others' messages were dispatched inside
    EXPECT_TRUE(IsWindow(a));
    EXPECT_EQ(GetActiveWindow(), a); // the owner takes over from its destroyed popup
}

// How tests answer a modal loop: the action runs when the inner loop waits idle.
TEST_F(Messages, AModalLoopIsAnsweredWhenItWaits)
{
    HWND main = Top(WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 200);
    HWND dialog = nullptr;
    bool loop_ended = false;
    handler = [&](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (h == main && m == WM_COMMAND) {
            // main stays disabled while the dialog runs. It is enabled again before the dialog is
            // destroyed, and the test expects focus back on main at the end.
            EnableWindow(main, FALSE);
            dialog = Top(WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20, 100, 80, nullptr, 0, main);
            MSG msg;
            while (IsWindow(dialog) && GetMessageA(&msg, nullptr, 0, 0)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            loop_ended = true;
            return 0;
        }
        if (h == dialog && m == WM_KEYDOWN && w == VK_ESCAPE) {
            EnableWindow(main, TRUE);
            DestroyWindow(dialog);
            return 0;
        }
        return std::nullopt;
    };
    // The action runs when the nested loop finds the queue empty. The injected Escape is expected
    // to reach the dialog as WM_KEYDOWN, whose handler ends the loop.
    host().when_idle([] { win32::testing::PressKey(VK_ESCAPE); });
    PostMessageA(main, WM_COMMAND, 1, 0);
    PumpUntilIdle();
    EXPECT_TRUE(loop_ended);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(GetFocus(), main);
    // The single queued idle action was used up.
    EXPECT_EQ(host().idle_actions_left(), 0u);
}

// Idle actions that inject nothing still let the loop run between them: what the
// first one changed is painted and on the screen when the second looks.
TEST_F(Messages, TheLoopPaintsBetweenIdleActions)
{
    HWND w = Top(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    int brush = WHITE_BRUSH;
    handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h != w || m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT r{0, 0, 50, 50};
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(brush)));
        EndPaint(h, &ps);
        return 0;
    };
    PumpUntilIdle();
    // A start value that is neither colour, so an unchanged value fails the check.
    gfx::Pixel shown = 0x123456;
    // This action only changes state and invalidates. Before the second action runs, the loop has
    // to dispatch the resulting WM_PAINT and present the window.
    host().when_idle([&] {
        brush = BLACK_BRUSH;
        InvalidateRect(w, nullptr, FALSE);
    });
    host().when_idle([&] {
        // Reads the host's copy of the window, so the check covers presentation as well as
        // painting.
        shown = host().window(win32::testing::HostWindow(w))->pixels.at(5, 5);
        PostQuitMessage(0);
    });
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
    // 0 is the black of BLACK_BRUSH.
    EXPECT_EQ(shown, 0u);
}

TEST_F(Messages, CreationMessagesCarryTheParameterAndFailureUndoesTheWindow)
{
    int param = 42;
    HWND seen = nullptr;
    std::vector<UINT> order;
    // Both creation messages carry a CREATESTRUCTA whose lpCreateParams is the last
    // CreateWindowExA argument. Returning -1 from WM_CREATE makes creation fail.
    handler = [&](HWND h, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_NCCREATE || m == WM_CREATE) {
            auto* cs = reinterpret_cast<CREATESTRUCTA*>(l);
            EXPECT_EQ(cs->lpCreateParams, &param);
            order.push_back(m);
            seen = h;
            if (m == WM_CREATE && std::string(cs->lpszName) == "refuse") return -1;
        }
        return std::nullopt;
    };
    HWND ok = CreateWindowExA(0, "Test", "fine", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, &param);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(order, (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
    char text[16];
    // The count excludes the terminator: 4 for "fine".
    EXPECT_EQ(GetWindowTextA(ok, text, sizeof text), 4);
    EXPECT_STREQ(text, "fine");

    HWND refused = CreateWindowExA(0, "Test", "refuse", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, &param);
    EXPECT_EQ(refused, nullptr);
    // seen is the handle the handler got during the refused creation; it no longer names a window.
    EXPECT_FALSE(IsWindow(seen));
    // A class that was never registered also gives a null handle.
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

} // namespace
