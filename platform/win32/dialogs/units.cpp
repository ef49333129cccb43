// Dialog base units: the font's height and the average width of the 52 letters.
#include "win32/dialogs/dialog.h"

#include <cstdlib>

namespace win32::dialogs {

int MulDivRound(int value, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    long long product = static_cast<long long>(value) * numerator;
    long long half = std::llabs(static_cast<long long>(denominator)) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(denominator));
    return int(negative ? -magnitude : magnitude);
}

BaseUnits MeasureBaseUnits(HFONT font)
{
    BaseUnits b;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return b;
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    TEXTMETRICA tm{};
    if (GetTextExtentPoint32A(dc, letters, 52, &extent) && GetTextMetricsA(dc, &tm) && extent.cx > 0 &&
        tm.tmHeight > 0) {
        b.x_num = extent.cx;
        b.x_den = 52;
        b.y = tm.tmHeight;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return b;
}

int UnitsToPixelsX(int units, const BaseUnits& b) { return MulDivRound(units, b.x_num, 4 * b.x_den); }
int UnitsToPixelsY(int units, const BaseUnits& b) { return MulDivRound(units, b.y, 8); }

} // namespace win32::dialogs

using namespace win32::dialogs;

LONG GetDialogBaseUnits(void)
{
    BaseUnits b = MeasureBaseUnits(nullptr);
    return MAKELONG(MulDivRound(1, b.x_num, b.x_den), b.y);
}

BOOL MapDialogRect(HWND dialog, LPRECT rect)
{
    Dialog* d = DialogOf(dialog);
    if (!d || !rect) return FALSE;
    rect->left = UnitsToPixelsX(rect->left, d->units);
    rect->right = UnitsToPixelsX(rect->right, d->units);
    rect->top = UnitsToPixelsY(rect->top, d->units);
    rect->bottom = UnitsToPixelsY(rect->bottom, d->units);
    return TRUE;
}
