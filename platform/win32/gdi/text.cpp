// Single-line text output and measuring.
#include "win32/gdi/dc.h"
#include "win32/gdi/font.h"

#include "gfx/paint.h"
#include "text/utf8.h"

#include <cstring>

using namespace win32::gdi;

namespace {

// Null when the handle names no DC or the DC has no font selected; both callers then fail.
text::Font* face_of(const DC* dc) { return (dc && dc->font) ? dc->font->face.get() : nullptr; }

std::string_view bytes_of(LPCSTR text, int length)
{
    if (!text) return {};
    return length < 0 ? std::string_view(text) : std::string_view(text, std::size_t(length));
}

} // namespace

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size)
{
    DC* dc = LookupDC(hdc);
    text::Font* font = face_of(dc);
    // Null text passes only with length 0, measuring as empty. cx is the width of the decoded code
    // points and cy the font's full height.
    if (!font || !size || length < 0 || (!text && length > 0)) return FALSE;
    size->cx = font->measure(text::decode_utf8(bytes_of(text, length)));
    size->cy = font->metrics().height;
    return TRUE;
}

// (x, y) is the reference point the text alignment names; in opaque mode the text's
// cell is filled with the background colour first.
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length)
{
    DC* dc = LookupDC(hdc);
    text::Font* font = face_of(dc);
    if (!font || length < 0 || (!text && length > 0)) return FALSE;
    const std::u32string s = text::decode_utf8(bytes_of(text, length));
    const int width = font->measure(s);
    const text::FontMetrics& m = font->metrics();

    const UINT align = dc->text_align;
    // With TA_UPDATECP the given point is ignored and the DC's current position is used instead.
    if (align & TA_UPDATECP) {
        x = dc->position.x;
        y = dc->position.y;
    }
    int left = x;
    // The full-mask test comes first because TA_CENTER's bits include TA_RIGHT's. For width 40 at
    // x 100, left is 80 centred and 60 right-aligned.
    if ((align & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if (align & TA_RIGHT)
        left = x - width;
    int top = y;
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = y - m.ascent;
    else if (align & TA_BOTTOM)
        top = y - m.height;
    if (align & TA_UPDATECP) {
        // Left-aligned output moves the position past the text (x + width) and right-aligned moves
        // it back by the width; centred output leaves it.
        if ((align & TA_CENTER) != TA_CENTER) dc->position.x = (align & TA_RIGHT) ? x - width : x + width;
    }

    Canvas canvas = CanvasOf(*dc);
    // With no canvas nothing is drawn, yet the call succeeds and the current position has already
    // moved.
    if (!canvas) return TRUE;
    if (dc->bk_mode == OPAQUE)
        gfx::fill_rect(*canvas.surface, canvas.clip,
                       canvas.to_surface(gfx::Rect::from_size(left, top, width, m.height)), ToPixel(dc->bk_color));
    DrawRun(canvas, *dc->font, {left, top}, s, ToPixel(dc->text_color));
    return TRUE;
}
