// Fonts and text: face choice, metrics, DrawTextA's layout flags, mnemonics, clipping, Czech.
#include "win32/gdi/bitmap.h"
#include "win32/gdi/object.h"

#include "gfx/png.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The fill colour of every Canvas. ink() treats any pixel that differs from it as drawn.
constexpr COLORREF kMenu = RGB(192, 192, 192);

// A memory context on a bitmap filled with the menu colour, with a font selected.
class Canvas {
public:
    // The font is selected only when given, and old_font_ stays null otherwise. The Font must
    // outlive the Canvas: while the font is still selected, its DeleteObject would be refused.
    // Each test therefore declares the Font before the Canvas.
    Canvas(int w, int h, HFONT font) : font_(font)
    {
        dc_ = CreateCompatibleDC(nullptr);
        bmp_ = CreateCompatibleBitmap(dc_, w, h);
        old_bmp_ = SelectObject(dc_, bmp_);
        RECT all{0, 0, w, h};
        FillRect(dc_, &all, (HBRUSH)(COLOR_MENU + 1));
        if (font_) old_font_ = SelectObject(dc_, font_);
    }
    ~Canvas()
    {
        if (font_) SelectObject(dc_, old_font_);
        SelectObject(dc_, old_bmp_);
        DeleteObject(bmp_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    // Reads the bitmap's pixels directly, not through the context.
    const gfx::Surface& pixels() const { return *win32::gdi::SurfaceOfBitmap(bmp_); }
    // Bounding box of every pixel that is not the menu colour.
    RECT ink() const
    {
        const gfx::Surface& s = pixels();
        RECT r{s.width(), s.height(), 0, 0};
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.at(x, y) != gfx::rgb(192, 192, 192)) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }
    void save(const char* name) const
    {
        // TEST_OUTPUT_DIR must be defined when the tests are built. The PNG is written there for a
        // person to inspect and is not checked.
        std::filesystem::create_directories(TEST_OUTPUT_DIR);
        gfx::write_png(pixels(), std::string(TEST_OUTPUT_DIR) + "/" + name);
    }

private:
    HFONT font_;
    HDC dc_;
    HBITMAP bmp_;
    HGDIOBJ old_bmp_, old_font_ = nullptr;
};

// Owns the handle and deletes it on destruction, so a Font must not be copied. PanelNumberFont
// returns a prvalue, which C++17 builds in place in the caller.
struct Font {
    explicit Font(HFONT f) : handle(f) {}
    Font(int height, int weight, bool italic, DWORD pitch_family, const char* face)
        : handle(CreateFontA(height, 0, 0, 0, weight, italic, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, PROOF_QUALITY, pitch_family, face))
    {
    }
    ~Font() { DeleteObject(handle); }
    HFONT handle;
};

// The score panel: 100 x 50, text rectangle T and its shadow S one pixel right and down.
constexpr RECT kT{2, 15, 98, 48};
// The shadow rectangle is kT moved by (1, 1).
constexpr RECT kS{3, 16, 99, 49};
constexpr UINT kPanelFormat = DT_SINGLELINE | DT_VCENTER | DT_RIGHT;

// A negative height asks for an em size of 18, which the test checks as tmHeight -
// tmInternalLeading. No face is named, so the family and pitch bits choose it.
Font PanelNumberFont() { return Font(-18, FW_HEAVY, true, FF_SWISS | FIXED_PITCH, nullptr); }

TEST(Text, PanelNumberIsRightAlignedVerticallyCentredAndItsShadowIsOnePixelOff)
{
    Font font = PanelNumberFont();
    ASSERT_NE(font.handle, nullptr);
    Canvas text(100, 50, font.handle), shadow(100, 50, font.handle), both(100, 50, font.handle);
    for (HDC dc : {text.dc(), shadow.dc(), both.dc()}) SetBkMode(dc, TRANSPARENT);
    RECT t = kT, s = kS;
    SetTextColor(text.dc(), RGB(0, 125, 118));
    // With DT_VCENTER the return value runs from the rectangle's top to the bottom of the centred
    // line, not the line height alone.
    const int height = DrawTextA(text.dc(), "12345 ", -1, &t, kPanelFormat);
    SetTextColor(shadow.dc(), RGB(0, 125, 118));
    DrawTextA(shadow.dc(), "12345 ", -1, &s, kPanelFormat);

    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(text.dc(), &tm));
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32A(text.dc(), "12345 ", 6, &extent));
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 18);
    EXPECT_EQ(extent.cy, tm.tmHeight);
    // Returned: from the rectangle's top to the bottom of the centred line.
    const int top = kT.top + (33 - tm.tmHeight) / 2;
    EXPECT_EQ(height, top + tm.tmHeight - kT.top);

    const RECT ink = text.ink();
    EXPECT_GE(ink.top, top);
    EXPECT_LE(ink.bottom, top + tm.tmHeight);
    // Allows 2 pixels to the left of the measured extent for the italic slant.
    EXPECT_GE(ink.left, kT.right - extent.cx - 2);
    // The trailing blank keeps the italic digits off the right edge.
    EXPECT_LE(ink.right, kT.right);
    // The ink must reach past the middle of the string's extent, so it is truly right-aligned and
    // not just clipped.
    EXPECT_GT(ink.right, kT.right - extent.cx / 2);

    // Same pixels, moved one right and one down.
    for (int y = 0; y + 1 < 50; ++y)
        for (int x = 0; x + 1 < 100; ++x)
            ASSERT_EQ(shadow.pixels().at(x + 1, y + 1), text.pixels().at(x, y)) << x << "," << y;

    // As the panel draws it: shadow first, text over it.
    SetTextColor(both.dc(), RGB(32, 32, 32));
    // Drawing the shadow first and the text second leaves the text on top wherever the two
    // overlap.
    DrawTextA(both.dc(), "12345 ", -1, &s, kPanelFormat);
    SetTextColor(both.dc(), RGB(0, 125, 118));
    DrawTextA(both.dc(), "12345 ", -1, &t, kPanelFormat);
    both.save("score_panel.png");
}

TEST(Text, DrawTextIsClippedToItsRectangleUnlessNoClip)
{
    Font font(-13, FW_NORMAL, false, FF_SWISS, nullptr);
    Canvas clipped(120, 30, font.handle), free(120, 30, font.handle);
    RECT r{40, 5, 80, 25};
    // This string is wider than the 40-pixel rectangle, so right alignment pushes it out past the
    // left edge.
    const char* wide = "6.18.6.3.3.20.30.12 ";
    DrawTextA(clipped.dc(), wide, -1, &r, kPanelFormat);
    const RECT ink = clipped.ink();
    EXPECT_GE(ink.left, 40);
    EXPECT_LE(ink.right, 80);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 25);
    // Opaque mode filled the cell with white up to the clip.
    EXPECT_EQ(GetPixel(clipped.dc(), 40, 12), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(clipped.dc(), 39, 12), kMenu);

    // With DT_NOCLIP the same layout is drawn, and the text runs out to the left of 40.
    DrawTextA(free.dc(), wide, -1, &r, kPanelFormat | DT_NOCLIP);
    EXPECT_LT(free.ink().left, 40);
}

TEST(Text, OpaqueModeFillsTheTextCellWithTheBackgroundColour)
{
    Font font(-12, FW_NORMAL, false, FF_SWISS, "MS Sans Serif");
    Canvas c(100, 40, font.handle);
    SetBkColor(c.dc(), RGB(255, 255, 0));
    RECT r{10, 10, 90, 30};
    // The opaque fill covers the whole text cell. ink() therefore matches the cell from
    // GetTextExtentPoint32A exactly, and the return value equals its height.
    const int h = DrawTextA(c.dc(), "Ab", -1, &r, DT_LEFT | DT_TOP | DT_SINGLELINE);
    SIZE size{};
    GetTextExtentPoint32A(c.dc(), "Ab", 2, &size);
    EXPECT_EQ(h, size.cy);
    const RECT ink = c.ink();
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 10);
    EXPECT_EQ(ink.right, 10 + size.cx);
    EXPECT_EQ(ink.bottom, 10 + size.cy);
    EXPECT_EQ(GetPixel(c.dc(), 10, 10), RGB(255, 255, 0));
}

TEST(Text, TextOutPlacesTheCellByTheAlignmentPoint)
{
    Font font(-12, FW_NORMAL, false, FF_SWISS, "MS Sans Serif");
    Canvas out(120, 40, font.handle), drawn(120, 40, font.handle), baseline(120, 40, font.handle);
    TEXTMETRICA tm{};
    GetTextMetricsA(out.dc(), &tm);
    SetBkColor(out.dc(), RGB(255, 255, 0));
    SetBkColor(drawn.dc(), RGB(255, 255, 0));
    // TextOutA's default alignment puts the cell's top-left corner at the point. DrawTextA with a
    // tiny rectangle, DT_NOCLIP and DT_NOPREFIX draws the same pixels; without DT_NOPREFIX, the &
    // would be taken as a mnemonic.
    ASSERT_TRUE(TextOutA(out.dc(), 7, 9, "Tah & ok", 8));
    RECT r{7, 9, 8, 10};
    DrawTextA(drawn.dc(), "Tah & ok", -1, &r, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    EXPECT_EQ(out.pixels().pixels(), drawn.pixels().pixels());

    SetBkColor(baseline.dc(), RGB(255, 255, 0));
    SetTextAlign(baseline.dc(), TA_BASELINE | TA_LEFT);
    // With TA_BASELINE, y names the baseline, so adding tmAscent lands the cell where the
    // top-aligned call put it.
    TextOutA(baseline.dc(), 7, 9 + tm.tmAscent, "Tah & ok", 8);
    EXPECT_EQ(baseline.pixels().pixels(), drawn.pixels().pixels());
    // A null string with a nonzero count fails.
    EXPECT_FALSE(TextOutA(out.dc(), 0, 0, nullptr, 3));
}

TEST(Text, LayoutFlags)
{
    Font font(-12, FW_NORMAL, false, FF_SWISS, "MS Sans Serif");
    Canvas c(200, 100, font.handle);
    TEXTMETRICA tm{};
    GetTextMetricsA(c.dc(), &tm);
    const int line = tm.tmHeight;
    SIZE word{};
    GetTextExtentPoint32A(c.dc(), "wwww", 4, &word);

    struct Case {
        const char* text;
        UINT format;
        int width;      // of the rectangle given
        int lines;      // expected
        int calc_width; // expected right - left after DT_CALCRECT, -1: not checked
    };
    // Cases: a width of two words fits one word per line, giving 3 lines; a width of three words
    // gives 2 lines. DT_SINGLELINE overrides DT_WORDBREAK. Both \n and \r\n end a line, so an
    // empty line between two \r\n counts as one. Empty text still takes one line, with a width of
    // 0.
    const Case cases[] = {
        {"wwww wwww wwww", DT_WORDBREAK, word.cx * 2, 3, word.cx},
        {"wwww wwww wwww", DT_WORDBREAK, word.cx * 3, 2, -1},
        {"wwww wwww wwww", DT_SINGLELINE | DT_WORDBREAK, word.cx, 1, -1},
        {"wwww\nwwww", 0, 500, 2, word.cx},
        {"wwww\r\nwwww\r\n\r\nw", 0, 500, 4, word.cx},
        {"wwwwwwwwwwww", DT_WORDBREAK, word.cx, 1, -1}, // one long word is not broken
        {"", 0, 100, 1, 0},
    };
    for (const Case& k : cases) {
        // The bottom starts at 0. With DT_CALCRECT nothing is drawn, and DrawTextA sets right and
        // bottom to the laid-out size.
        RECT r{0, 0, k.width, 0};
        const int h = DrawTextA(c.dc(), k.text, -1, &r, k.format | DT_CALCRECT);
        EXPECT_EQ(h, k.lines * line) << k.text;
        EXPECT_EQ(r.bottom, k.lines * line) << k.text;
        if (k.calc_width >= 0) {
            EXPECT_EQ(r.right, k.calc_width) << k.text;
        }
    }

    // Centred text sits in the middle; DT_BOTTOM puts the line at the bottom.
    SetBkMode(c.dc(), TRANSPARENT);
    RECT box{0, 0, 200, 100};
    DrawTextA(c.dc(), "wwww", -1, &box, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    const RECT ink = c.ink();
    // The horizontal centre of the ink must lie within 2 pixels of the box's centre.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
    EXPECT_LE(ink.bottom, 100);
    EXPECT_GE(ink.top, 100 - line);
}

TEST(Text, ExpandTabsAlignsToEightAverageCharacters)
{
    Font font(-12, FW_NORMAL, false, FF_SWISS, "MS Sans Serif");
    Canvas tabbed(300, 30, font.handle), placed(300, 30, font.handle);
    TEXTMETRICA tm{};
    GetTextMetricsA(tabbed.dc(), &tm);
    RECT r{0, 0, 300, 30};
    SetBkMode(tabbed.dc(), TRANSPARENT);
    SetBkMode(placed.dc(), TRANSPARENT);
    DrawTextA(tabbed.dc(), "ab\tX", -1, &r, DT_SINGLELINE | DT_EXPANDTABS);
    DrawTextA(placed.dc(), "ab", -1, &r, DT_SINGLELINE);
    // Tab stops fall every 8 * tmAveCharWidth pixels from the left. "ab" is narrower than one
    // stop, so the X lands on the first stop.
    RECT at_stop{8 * tm.tmAveCharWidth, 0, 300, 30};
    DrawTextA(placed.dc(), "X", -1, &at_stop, DT_SINGLELINE);
    EXPECT_EQ(tabbed.pixels().pixels(), placed.pixels().pixels());
}

TEST(Text, MnemonicUnderlinesOneLetterAndDoubleAmpersandIsLiteral)
{
    Font font(-12, FW_NORMAL, false, FF_SWISS, "MS Sans Serif");
    Canvas marked(100, 30, font.handle), plain(100, 30, font.handle), amp(100, 30, font.handle),
        amp_plain(100, 30, font.handle), hidden(100, 30, font.handle);
    RECT r{0, 0, 100, 30};
    for (HDC dc : {marked.dc(), plain.dc(), amp.dc(), amp_plain.dc(), hidden.dc()}) SetBkMode(dc, TRANSPARENT);
    // "&File" underlines the F, and "A&&B" draws a single literal &. DT_HIDEPREFIX removes the
    // underline but not the letter.
    DrawTextA(marked.dc(), "&File", -1, &r, DT_SINGLELINE);
    DrawTextA(plain.dc(), "File", -1, &r, DT_SINGLELINE);
    DrawTextA(hidden.dc(), "&File", -1, &r, DT_SINGLELINE | DT_HIDEPREFIX);
    DrawTextA(amp.dc(), "A&&B", -1, &r, DT_SINGLELINE);
    DrawTextA(amp_plain.dc(), "A&B", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(amp.pixels().pixels(), amp_plain.pixels().pixels());
    EXPECT_EQ(hidden.pixels().pixels(), plain.pixels().pixels());

    // The only difference is a bar under the F, below the baseline.
    TEXTMETRICA tm{};
    GetTextMetricsA(marked.dc(), &tm);
    SIZE f{};
    GetTextExtentPoint32A(marked.dc(), "F", 1, &f);
    int differing = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            if (marked.pixels().at(x, y) != plain.pixels().at(x, y)) {
                ++differing;
                // Every changed pixel must lie within the F's width and below the ascent, in
                // black, the default text colour.
                EXPECT_LT(x, f.cx);
                EXPECT_GT(y, tm.tmAscent - 1);
                EXPECT_EQ(marked.pixels().at(x, y), gfx::rgb(0, 0, 0));
            }
    // The underline bar must cover at least f.cx - 1 pixels.
    EXPECT_GE(differing, f.cx - 1);
}

TEST(Fonts, FaceNamesResolveToMetricCompatibleFaces)
{
    struct Case {
        const char* face;
        DWORD pitch_family;
        const char* family;
    };
    // A null face is chosen by family bits alone. An unknown face name falls back to the same
    // family as a null face with FF_SWISS.
    const Case cases[] = {
        {"MS Sans Serif", FF_DONTCARE, "Liberation Sans"},         {"MS Shell Dlg", FF_DONTCARE, "Liberation Sans"},
        {"Microsoft Sans Serif", FF_DONTCARE, "Liberation Sans"},  {"System", FF_DONTCARE, "Liberation Sans"},
        {"Times New Roman", FF_DONTCARE, "Liberation Serif"},      {"Arial", FF_DONTCARE, "Liberation Sans"},
        {"Courier New", FF_DONTCARE, "Liberation Mono"},           {nullptr, FF_SWISS, "Liberation Sans"},
        {nullptr, FF_SWISS | FIXED_PITCH, "Liberation Sans"},      {nullptr, FF_ROMAN, "Liberation Serif"},
        {"No Such Face Anywhere", FF_DONTCARE, "Liberation Sans"},
    };
    for (const Case& k : cases) {
        Font font(-12, FW_NORMAL, false, k.pitch_family, k.face);
        ASSERT_NE(font.handle, nullptr);
        Canvas c(4, 4, font.handle);
        char name[LF_FACESIZE] = {};
        EXPECT_GT(GetTextFaceA(c.dc(), sizeof name, name), 0);
        EXPECT_STREQ(name, k.family) << (k.face ? k.face : "(none)");
    }
}

TEST(Fonts, HeightsMeanEmSizeWhenNegativeAndCellWhenPositive)
{
    // A negative height sets the em size, so internal leading comes on top of it. A positive
    // height sets the whole cell.
    for (int h : {8, 11, 12, 13, 18, 24, 32}) {
        Font em(-h, FW_NORMAL, false, FF_ROMAN, "Times New Roman");
        Font cell(h, FW_NORMAL, false, FF_ROMAN, "Times New Roman");
        Canvas a(4, 4, em.handle), b(4, 4, cell.handle);
        TEXTMETRICA tm_em{}, tm_cell{};
        ASSERT_TRUE(GetTextMetricsA(a.dc(), &tm_em));
        ASSERT_TRUE(GetTextMetricsA(b.dc(), &tm_cell));
        EXPECT_EQ(tm_em.tmHeight - tm_em.tmInternalLeading, h);
        EXPECT_EQ(tm_em.tmAscent + tm_em.tmDescent, tm_em.tmHeight);
        EXPECT_EQ(tm_cell.tmHeight, h);
        EXPECT_GT(tm_em.tmAveCharWidth, 0);
    }
    // Bold and heavy are wider than regular.
    Font regular(-16, FW_NORMAL, false, FF_SWISS, "Arial"), bold(-16, FW_BOLD, false, FF_SWISS, "Arial");
    Canvas r(4, 4, regular.handle), b(4, 4, bold.handle);
    SIZE sr{}, sb{};
    GetTextExtentPoint32A(r.dc(), "Score 12345", 11, &sr);
    GetTextExtentPoint32A(b.dc(), "Score 12345", 11, &sb);
    EXPECT_GT(sb.cx, sr.cx);
}

TEST(Fonts, CzechLettersHaveTheirAccents)
{
    Font font(-24, FW_BOLD, false, FF_ROMAN, "Times New Roman");
    // Each accented letter is paired with the base letter at the same index in base.
    const char* accented[] = {"Ě", "Š", "Č", "Ř", "Ž", "Ý", "Á", "Í", "É", "Ů", "Ú", "Ď", "Ť", "Ň"};
    const char* base = "ESCRZYAIEUUDTN";
    for (int i = 0; i < 14; ++i) {
        Canvas with(40, 40, font.handle), without(40, 40, font.handle);
        RECT r{0, 0, 40, 40};
        SetBkMode(with.dc(), TRANSPARENT);
        SetBkMode(without.dc(), TRANSPARENT);
        DrawTextA(with.dc(), accented[i], -1, &r, DT_SINGLELINE | DT_NOPREFIX);
        DrawTextA(without.dc(), std::string(1, base[i]).c_str(), -1, &r, DT_SINGLELINE | DT_NOPREFIX);
        // Same letter below, an accent above it.
        EXPECT_LT(with.ink().top + 2, without.ink().top) << accented[i];
        EXPECT_EQ(with.ink().bottom, without.ink().bottom) << accented[i];
    }

    Canvas line(420, 40, font.handle);
    const char* czech = "ĚŠČŘŽÝÁÍÉŮÚĎŤŇ ěščřžýáíéůúďťň";
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(line.dc(), czech, int(std::strlen(czech)), &size));
    RECT r{0, 0, 420, 40};
    RECT calc = r;
    DrawTextA(line.dc(), czech, -1, &calc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // DT_CALCRECT must measure the line exactly as GetTextExtentPoint32A does.
    EXPECT_EQ(calc.right, size.cx);
    SetBkMode(line.dc(), TRANSPARENT);
    DrawTextA(line.dc(), czech, -1, &r, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    // The ink must reach to within 4 pixels of the measured width, so no letter was dropped.
    EXPECT_GT(line.ink().right, size.cx - 4);
    line.save("czech.png");
}

} // namespace
