/*
 * Holds the fixed dithered and VGA tables and copies one of them into a live table by colour
 * style. Solid derives its entries at run time from the dithered ones through a context of the
 * main window, so its result follows the display. On a 16-million-colour display it matches the
 * dithered table.
 */
#include "presentation/colors.h"

#include <algorithm>
#include <iterator>

const COLORREF DitheredColors[kColorTableSize] = {
    RGB(0, 0, 0),     RGB(255, 90, 0),    RGB(32, 164, 44),   RGB(33, 117, 217),  RGB(253, 245, 67),
    RGB(230, 0, 180), RGB(142, 238, 225), RGB(240, 203, 209), RGB(255, 153, 63),  RGB(0, 168, 176),
    RGB(128, 32, 65), RGB(181, 246, 93),  RGB(192, 201, 203), RGB(255, 255, 255),
};

const COLORREF VgaColors[kColorTableSize] = {
    RGB(0, 0, 0),     RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),     RGB(255, 255, 0),
    RGB(255, 0, 255), RGB(0, 255, 225), RGB(128, 0, 0),   RGB(0, 128, 0),     RGB(0, 0, 128),
    RGB(128, 128, 0), RGB(128, 0, 128), RGB(0, 128, 128), RGB(255, 255, 255),
};

ColorTable DitheredColorTable()
{
    ColorTable table;
    std::copy(std::begin(DitheredColors), std::end(DitheredColors), table.begin());
    return table;
}

void FillColorTable(ColorTable& table, ColorStyle style, HWND hwndMain)
{
    switch (style) {
    case ColorStyle::Dithered: std::copy(std::begin(DitheredColors), std::end(DitheredColors), table.begin()); break;
    case ColorStyle::Vga: std::copy(std::begin(VgaColors), std::end(VgaColors), table.begin()); break;
    case ColorStyle::Solid: {
        HDC hdc = GetDC(hwndMain);
        // Every entry, black and white included, is mapped, and the context is released straight
        // after.
        for (int i = 0; i < kColorTableSize; ++i) table[std::size_t(i)] = GetNearestColor(hdc, DitheredColors[i]);
        ReleaseDC(hwndMain, hdc);
        break;
    }
    }
}
