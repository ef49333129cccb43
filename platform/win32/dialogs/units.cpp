// Dialog base units: whole pixels, as the dialog manager computes them. For the faces the
// programs' templates name they are the units those faces have (the substitute faces
// that draw the text measure a little differently, and the templates were laid out in
// the designed units); for any other font, half the average width of the 52 letters,
// rounded, and the font's height.
#include "win32/dialogs/dialog.h"

#include "host/host.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace win32::dialogs {

namespace {

// A face at a size, and its base units at 96 dots per inch.
struct DesignUnits {
    const char* face;
    int points; // the size a template asks for (scaled with the resolution); 0: `height`
    int height; // with `points` 0: the font's LOGFONT height, as the stock font has it
    BaseUnits units;
};

constexpr DesignUnits kDesigned[] = {
    {"MS Sans Serif", 8, 0, {6, 13}},
    {"MS Shell Dlg", 8, 0, {6, 13}},
    {"System", 0, -13, {8, 16}},
};

bool same_face(const char* a, std::string_view b)
{
    if (std::strlen(a) != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int screen_dpi() { return host::installed() ? host::current().dpi() : 96; }

// The designed units of a font, if it is one of those faces at that size.
bool designed_units(HFONT font, BaseUnits* out)
{
    LOGFONTA lf{};
    if (!font || GetObjectA(font, sizeof lf, &lf) != int(sizeof lf)) return false;
    std::string_view face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    for (const DesignUnits& d : kDesigned) {
        if (!same_face(d.face, face)) continue;
        if (d.points == 0) {
            if (lf.lfHeight != d.height) continue;
            *out = d.units;
            return true;
        }
        // Character heights for the size at the screen's resolution; the units scale with it.
        int dpi = screen_dpi();
        if (lf.lfHeight != -MulDivRound(d.points, dpi, 72)) continue;
        *out = BaseUnits{MulDivRound(d.units.x, dpi, 96), MulDivRound(d.units.y, dpi, 96)};
        return true;
    }
    return false;
}

} // namespace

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
    HFONT measured = font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    BaseUnits b;
    if (designed_units(measured, &b)) return b;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return b;
    HGDIOBJ old = SelectObject(dc, measured);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    TEXTMETRICA tm{};
    if (GetTextExtentPoint32A(dc, letters, 52, &extent) && GetTextMetricsA(dc, &tm) && extent.cx > 0 &&
        tm.tmHeight > 0) {
        b.x = std::max(1, int((extent.cx / 26 + 1) / 2));
        b.y = tm.tmHeight;
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return b;
}

int UnitsToPixelsX(int units, const BaseUnits& b) { return MulDivRound(units, b.x, 4); }
int UnitsToPixelsY(int units, const BaseUnits& b) { return MulDivRound(units, b.y, 8); }

} // namespace win32::dialogs

using namespace win32::dialogs;

LONG GetDialogBaseUnits(void)
{
    BaseUnits b = MeasureBaseUnits(nullptr);
    return MAKELONG(b.x, b.y);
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
