// The Score, Level, Game Mode and Next panels, drawn into the client areas of the
// group boxes through a context obtained per call; and the clearing at a new game.
#include "presentation/panels.h"

#include "engine/game_state.h"
#include "presentation/background.h"
#include "presentation/block_symbols.h"
#include "presentation/window_view.h"
#include "stores/game_settings.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr COLORREF kShadowColour = RGB(32, 32, 32);
constexpr COLORREF kTextColour = RGB(0, 125, 118);
constexpr int kPreviewLeft = 20;
constexpr int kPreviewTop = 30;
// Preview boxes are 25-pixel squares at x 20, stacked from y 30; three of them end at y 105.
constexpr int kPreviewBox = 25;

// Right-aligned text with its shadow one pixel right and down, in a font whose
// character height is the share num/den of the text rectangle's height.
void DrawPanelText(HWND panel, const char* text, int num, int den, int pitchAndFamily)
{
    HDC hdc = GetDC(panel);
    RECT client;
    GetClientRect(panel, &client);
    RECT t{client.left + 2, client.top + 15, client.right - 2, client.bottom - 2};
    // s is t moved one pixel right and down, where the shadow goes; t starts 15 pixels down, below
    // the group box's caption.
    RECT s{client.left + 3, client.top + 16, client.right - 1, client.bottom - 1};
    // The text is drawn transparently, so the old text is wiped first, or a shorter number would
    // leave digits behind.
    FillRect(hdc, &t, MenuBrush());

    // Example: a panel 50 pixels high, as the layout makes them, gives t 33 high, and 5/9 of -33
    // truncates to -18.
    const int fontHeight = (t.top - t.bottom) * num / den; // negative: a character height
    HFONT font = CreateFontA(fontHeight, 0, 0, 0, FW_HEAVY, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, PROOF_QUALITY, pitchAndFamily, nullptr);
    HGDIOBJ oldFont = SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_RIGHT;
    SetTextColor(hdc, kShadowColour);
    DrawTextA(hdc, text, -1, &s, format);
    SetTextColor(hdc, kTextColour);
    DrawTextA(hdc, text, -1, &t, format);
    // The font is deselected before it is deleted, because an object still selected into a context
    // must not be deleted.
    SelectObject(hdc, oldFont);
    DeleteObject(font);
    ReleaseDC(panel, hdc);
}

} // namespace

void WindowView::DrawNext(const GameState& g)
{
    HDC hdc = GetDC(hwndNext);
    for (int k = 0; k < g.columnLength; ++k) {
        // nextColumn holds the bottom block first; with columnLength 3 the top box, k 0, shows
        // nextColumn[2].
        const int b = g.nextColumn[g.columnLength - 1 - k]; // the top block in the top box
        const int y = kPreviewTop + kPreviewBox * k;
        HBRUSH brush = CreateSolidBrush(palette[b]);
        HPEN pen = CreatePen(PS_SOLID, 1, palette[b]);
        HGDIOBJ oldBrush = SelectObject(hdc, brush);
        HGDIOBJ oldPen = SelectObject(hdc, pen);
        RECT box{kPreviewLeft, y, kPreviewLeft + kPreviewBox, y + kPreviewBox};
        // Empty entries and a switched-off preview paint the box in the background colour, wiping
        // what was there.
        if (b != 0 && g.showNext) {
            DrawEdge(hdc, &box, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
            // BF_ADJUST shrank box to inside the bevel; pen and brush share the block colour, so
            // the rectangle is a solid fill.
            Rectangle(hdc, kPreviewLeft + 1, y + 1, kPreviewLeft + kPreviewBox - 1, y + kPreviewBox - 1);
            if (symbols) DrawBlockSymbol(hdc, kPreviewLeft, y, kPreviewBox, b, palette[b]);
        } else {
            FillRect(hdc, &box, MenuBrush());
        }
        SelectObject(hdc, oldBrush);
        SelectObject(hdc, oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
    }
    ReleaseDC(hwndNext, hdc);
}

void WindowView::ClearWindows()
{
    RECT area;
    GetClientRect(hwndBoard, &area);
    // The board is cleared through the view's kept context hdcBoard. The Next panel is then
    // invalidated and updated so the group box repaints its frame and caption at once.
    FillRect(hdcBoard, &area, MenuBrush());

    HDC hdc = GetDC(hwndNext);
    GetClientRect(hwndNext, &area);
    FillRect(hdc, &area, MenuBrush());
    InvalidateRect(hwndNext, &area, TRUE);
    UpdateWindow(hwndNext);
    ReleaseDC(hwndNext, hdc);
}

void WindowView::DrawNumber(Panel panel, int value)
{
    DrawNumber(panel == Panel::Score ? hwndScore : hwndLevel, value);
}

void WindowView::DrawNumber(HWND panel, int value)
{
    char text[16];
    // The trailing space keeps the right-aligned digits off the box's edge.
    std::snprintf(text, sizeof text, "%d ", value);
    DrawPanelText(panel, text, 5, 9, FF_SWISS | FIXED_PITCH);
}

void WindowView::DrawMode(const GameState& g)
{
    // One byte more than FormatGameModeOf is given, so the appended space still fits.
    char text[kGameModeBufferSize + 1];
    FormatGameModeOf(text, kGameModeBufferSize, g.width, g.height, g.colorCount, g.criticalMass, g.columnLength);
    std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), " ");
    DrawPanelText(hwndMode, text, 2, 5, FF_SWISS);
}

void PaintMainWindow(HWND hwnd, GameState* g)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    SetBkMode(hdc, TRANSPARENT);
    RECT client;
    GetClientRect(hwnd, &client);
    DrawEdge(hdc, &client, EDGE_ETCHED, BF_TOP);
    // Without a game object only the etched line is painted.
    if (g) g->RedrawPanels();
    EndPaint(hwnd, &ps);
}
