// Creating fonts and asking for their metrics.
#include "win32/gdi/font.h"

#include "win32/gdi/dc.h"

#include <algorithm>
#include <cstring>

namespace win32::gdi {

// Takes the face name up to its first NUL or LF_FACESIZE characters and clamps a negative width to
// 0. The low two bits of lfPitchAndFamily give the pitch and the high four the family; unknown
// families become DontCare.
text::FontRequest RequestOf(const LOGFONTA& lf)
{
    text::FontRequest r;
    r.face.assign(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    r.height = lf.lfHeight;
    r.width = std::max(0, int(lf.lfWidth));
    r.weight = lf.lfWeight;
    r.italic = lf.lfItalic != 0;
    r.underline = lf.lfUnderline != 0;
    r.strikeout = lf.lfStrikeOut != 0;
    r.fixed_pitch = (lf.lfPitchAndFamily & 3) == FIXED_PITCH;
    switch (lf.lfPitchAndFamily & 0xF0) {
    case FF_ROMAN: r.family = text::FontFamily::Roman; break;
    case FF_SWISS: r.family = text::FontFamily::Swiss; break;
    case FF_MODERN: r.family = text::FontFamily::Modern; break;
    case FF_SCRIPT: r.family = text::FontFamily::Script; break;
    case FF_DECORATIVE: r.family = text::FontFamily::Decorative; break;
    default: r.family = text::FontFamily::DontCare; break;
    }
    return r;
}

namespace {
// Process-wide switch read by every DrawRun call; it stays true unless SetGlyphsDrawn changes it.
bool glyphs_drawn = true;
} // namespace

void SetGlyphsDrawn(bool drawn) { glyphs_drawn = drawn; }

int DrawRun(const Canvas& canvas, Font& font, gfx::Point at, std::u32string_view text, gfx::Pixel ink)
{
    text::Font& face = *font.face;
    // With glyphs off the run is only measured, so callers advance exactly as if it were drawn.
    if (!glyphs_drawn) return face.measure(text);
    if (canvas.scale == 1) return face.draw(*canvas.surface, canvas.clip, canvas.to_surface(at), text, ink);
    // On a scaled canvas glyphs come from a second face at scale times the size. It is cached on
    // the font and rebuilt whenever the canvas scale differs from the cached one, so alternating
    // scales 2 and 3 makes a lookup each time.
    if (font.dense_scale != canvas.scale) {
        text::FontRequest dense = face.request();
        if (dense.height == 0) dense.height = -12; // the default size, as the face took it
        // -12 at scale 2 becomes -24; the width scales the same way.
        dense.height *= canvas.scale;
        dense.width *= canvas.scale;
        font.dense_face = text::Font::get(dense);
        font.dense_scale = canvas.scale;
    }
    // A failed lookup is cached with its scale too, so later runs at that scale do not retry.
    if (!font.dense_face) return face.measure(text); // no face at that size: nothing shown
    font.dense_face->draw_for(face, canvas.scale, *canvas.surface, canvas.clip, canvas.to_surface(at), text, ink);
    // On a scaled canvas the returned width comes from the logical-size face, so layout does not
    // depend on the scale.
    return face.measure(text);
}

std::unique_ptr<Font> NewFont(const LOGFONTA& logfont)
{
    auto f = std::make_unique<Font>();
    f->logfont = logfont;
    // The stored copy's name always ends with a NUL inside the array, whatever the caller passed.
    f->logfont.lfFaceName[LF_FACESIZE - 1] = '\0';
    f->face = text::Font::get(RequestOf(f->logfont));
    return f;
}

} // namespace win32::gdi

using namespace win32::gdi;

HFONT CreateFontIndirectA(const LOGFONTA* logfont)
{
    if (!logfont) return nullptr;
    std::unique_ptr<Font> f = NewFont(*logfont);
    // A font whose face cannot be resolved gets no handle, and the unique_ptr frees it.
    if (!f->face) return nullptr;
    return reinterpret_cast<HFONT>(Register(std::move(f)));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strike_out, DWORD charset, DWORD out_precision, DWORD clip_precision, DWORD quality,
                  DWORD pitch_and_family, LPCSTR face)
{
    // Zero-initialised so the name stays NUL-terminated: strncpy copies at most LF_FACESIZE - 1
    // bytes into the zeroed array.
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic != 0);
    lf.lfUnderline = BYTE(underline != 0);
    lf.lfStrikeOut = BYTE(strike_out != 0);
    lf.lfCharSet = BYTE(charset);
    lf.lfOutPrecision = BYTE(out_precision);
    lf.lfClipPrecision = BYTE(clip_precision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitch_and_family);
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

// Sizes come from the resolved face. Weight, italic, underline, strike-out and charset are echoed
// from the LOGFONTA, and weight 0 reports FW_NORMAL.
BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA tm)
{
    DC* dc = LookupDC(hdc);
    if (!dc || !tm || !dc->font || !dc->font->face) return FALSE;
    const text::Font& font = *dc->font->face;
    const text::FontMetrics& m = font.metrics();
    const LOGFONTA& lf = dc->font->logfont;
    *tm = TEXTMETRICA{};
    tm->tmHeight = m.height;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internal_leading;
    tm->tmExternalLeading = m.external_leading;
    tm->tmAveCharWidth = m.ave_char_width;
    tm->tmMaxCharWidth = m.max_char_width;
    tm->tmWeight = lf.lfWeight > 0 ? lf.lfWeight : FW_NORMAL;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = lf.lfItalic;
    tm->tmUnderlined = lf.lfUnderline;
    tm->tmStruckOut = lf.lfStrikeOut;
    // Counts as fixed pitch if the request asked for it or the face's family matches the one name
    // tested. An unspecified family is then reported as modern or swiss. TMPF_FIXED_PITCH is set
    // here for variable-pitch fonts, which is how TEXTMETRIC defines that bit.
    const bool fixed = font.request().fixed_pitch || font.family() == "Liberation Mono";
    BYTE family = lf.lfPitchAndFamily & 0xF0;
    if (family == FF_DONTCARE) family = fixed ? FF_MODERN : FF_SWISS;
    tm->tmPitchAndFamily = BYTE(family | TMPF_TRUETYPE | TMPF_VECTOR | (fixed ? 0 : TMPF_FIXED_PITCH));
    tm->tmCharSet = lf.lfCharSet;
    return TRUE;
}

// The face actually used, e.g. "Liberation Sans" for "MS Sans Serif".
int GetTextFaceA(HDC hdc, int size, LPSTR face)
{
    DC* dc = LookupDC(hdc);
    if (!dc || !dc->font || !dc->font->face) return 0;
    const std::string& name = dc->font->face->family();
    // With a null buffer it returns the length including the NUL. Otherwise it copies at most size
    // - 1 bytes, terminates, and returns the count without the NUL: "Sans" with size 3 gives "Sa"
    // and 2.
    if (!face) return int(name.size()) + 1;
    if (size <= 0) return 0;
    const std::size_t n = std::min(name.size(), std::size_t(size - 1));
    std::memcpy(face, name.data(), n);
    face[n] = '\0';
    return int(n);
}
