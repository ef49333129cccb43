// What the game pays per live-rank update: one row's two texts set in the score list,
// then the repaint of that row. And a keystroke in an edit box, repainted.
#include "win32/user/testing.h"

#include <commctrl.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A parent with default handling only; the benchmarks need a visible parent, not any behaviour of
// its own.
LRESULT CALLBACK Plain(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(hwnd, msg, wp, lp); }

HWND Window()
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Plain;
    wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
    wc.lpszClassName = "BenchParent";
    RegisterClassExA(&wc);
    return CreateWindowExA(0, "BenchParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr, nullptr,
                           nullptr);
}

// The row goes in wParam and the column in iSubItem; only the text field is filled in.
void SetText(HWND list, int row, int sub, const char* text)
{
    LVITEMA item{};
    item.iSubItem = sub;
    item.pszText = const_cast<LPSTR>(text);
    SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

void BM_ScoreRowRefresh(benchmark::State& state)
{
    // Each benchmark opens its own headless session before making any window.
    win32::testing::HeadlessSession session;
    HWND parent = Window();
    // Called before the list view is created, as a Win32 program would.
    InitCommonControls();
    HWND list = CreateWindowExA(WS_EX_STATICEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 165,
                                210, parent, nullptr, nullptr, nullptr);
    for (int c = 0; c < 2; ++c) {
        // Positional fields are mask, fmt, cx, pszText, cchTextMax, iSubItem: column 0 is 100
        // pixels and left-aligned, column 1 is 62 pixels and right-aligned (fmt 1).
        LVCOLUMNA col{LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM, c, c ? 62 : 100,
                      const_cast<LPSTR>(c ? "Score" : "Player"),        0, c};
        SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&col));
    }
    for (int r = 0; r < 10; ++r) {
        // iItem is r, so rows go in order 0 to 9; the second column is set afterwards because the
        // insert carries only the first column's text.
        LVITEMA item{LVIF_TEXT, r, 0, 0, 0, const_cast<LPSTR>("empty"), 0, 0, 0};
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        SetText(list, r, 1, "0");
    }
    // Pumping before timing keeps the first layout and paint of all ten rows out of the measured
    // loop.
    win32::testing::PumpUntilIdle();
    int score = 0;
    for (auto _ : state) {
        // The score grows by 15 each round, so the second cell's text differs every time.
        std::string text = std::to_string(score += 15);
        SetText(list, 4, 0, "YOU   ---->");
        SetText(list, 4, 1, text.c_str());
        // The repaint runs here, when pending messages are handled, so it is counted in each
        // iteration.
        win32::testing::PumpUntilIdle();
    }
}
BENCHMARK(BM_ScoreRowRefresh);

void BM_EditKeystroke(benchmark::State& state)
{
    win32::testing::HeadlessSession session;
    HWND parent = Window();
    HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 160, 22,
                                parent, nullptr, nullptr, nullptr);
    SetFocus(edit);
    // With one character added and one removed each round, the 22-character limit is never
    // reached.
    SendMessageA(edit, EM_LIMITTEXT, 22, 0);
    win32::testing::PumpUntilIdle();
    for (auto _ : state) {
        // Typing x and then Backspace leaves the box as it was, so every round starts from the
        // same empty text.
        SendMessageA(edit, WM_CHAR, 'x', 1);
        SendMessageA(edit, WM_CHAR, VK_BACK, 1);
        win32::testing::PumpUntilIdle();
    }
}
BENCHMARK(BM_EditKeystroke);

} // namespace
