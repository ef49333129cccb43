// The drawing the game does per move, per tick and per score change.
#include "win32api/gdi.h"

#include <benchmark/benchmark.h>

namespace {

struct MemoryContext {
    explicit MemoryContext(int w, int h)
    {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, w, h);
        old = SelectObject(dc, bitmap);
    }
    ~MemoryContext()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

// The falling column: one copy of a 37 x 111 image onto the board.
void BM_BitBlt37x111(benchmark::State& state)
{
    MemoryContext board(222, 666), column(37, 111);
    RECT all{0, 0, 37, 111};
    FillRect(column.dc, &all, (HBRUSH)GetStockObject(GRAY_BRUSH));
    int y = 0;
    for (auto _ : state) {
        BitBlt(board.dc, 74, y, 37, 111, column.dc, 0, 0, SRCCOPY);
        y = (y + 37) % 555;
    }
}
BENCHMARK(BM_BitBlt37x111);

// An emptied cell: the menu-coloured system brush.
void BM_FillRectCell(benchmark::State& state)
{
    MemoryContext board(222, 666);
    RECT cell{37, 37, 74, 74};
    for (auto _ : state) FillRect(board.dc, &cell, (HBRUSH)(COLOR_MENU + 1));
}
BENCHMARK(BM_FillRectCell);

// The score panel's number: heavy italic, right-aligned and centred in 96 x 33.
void BM_DrawTextNumber(benchmark::State& state)
{
    MemoryContext panel(100, 50);
    HFONT font = CreateFontA(-18, 0, 0, 0, FW_HEAVY, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS | FIXED_PITCH, nullptr);
    HGDIOBJ old = SelectObject(panel.dc, font);
    SetBkMode(panel.dc, TRANSPARENT);
    SetTextColor(panel.dc, RGB(0, 125, 118));
    RECT r{2, 15, 98, 48};
    for (auto _ : state) DrawTextA(panel.dc, "12345 ", -1, &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    SelectObject(panel.dc, old);
    DeleteObject(font);
}
BENCHMARK(BM_DrawTextNumber);

// The whole panel update as the game does it: a font made and deleted around two draws.
void BM_PanelNumberWithFreshFont(benchmark::State& state)
{
    MemoryContext panel(100, 50);
    SetBkMode(panel.dc, TRANSPARENT);
    RECT t{2, 15, 98, 48}, s{3, 16, 99, 49};
    for (auto _ : state) {
        FillRect(panel.dc, &t, (HBRUSH)(COLOR_MENU + 1));
        HFONT font = CreateFontA(-18, 0, 0, 0, FW_HEAVY, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS | FIXED_PITCH, nullptr);
        HGDIOBJ old = SelectObject(panel.dc, font);
        SetTextColor(panel.dc, RGB(32, 32, 32));
        DrawTextA(panel.dc, "12345 ", -1, &s, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        SetTextColor(panel.dc, RGB(0, 125, 118));
        DrawTextA(panel.dc, "12345 ", -1, &t, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        SelectObject(panel.dc, old);
        DeleteObject(font);
    }
}
BENCHMARK(BM_PanelNumberWithFreshFont);

} // namespace
