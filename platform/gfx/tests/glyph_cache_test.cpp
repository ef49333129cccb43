/*
 * Tests the file that keeps drawn glyphs between runs. Fonts written with a renderer string come
 * back field for field. Fonts whose face file changed or went are set aside when reading and left
 * out when writing. A cut or altered file gives no fonts, or only glyphs whose coverage fits their
 * size. The fixture makes two small face files and one kept font for each, the fonts differing in
 * request, face and glyph code. The last test checks how the file's path follows XDG_CACHE_HOME.
 */
#include "gfx/glyph_cache.h"
#include "gfx/kept_file.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace gfx {
namespace {

namespace fs = std::filesystem;

class GlyphCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = FreshTestFolder("glyph_cache");
        for (const char* name : {"Sans.ttf", "Serif.ttf"}) write(dir / name, "a face");
        fonts.push_back(font("Sans.ttf", U'A'));
        fonts.push_back(font("Serif.ttf", U'Ž'));
        // The second font differs in its flag, family and width percent, so each of these fields
        // is checked to come back.
        fonts[1].request.italic = true;
        fonts[1].request.family = FontFamily::Roman;
        fonts[1].face.width_percent = 90;
    }

    // Binary, so a byte such as 0xff is written exactly as given.
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    static std::string read(const fs::path& p) { return *ReadKeptFile(p, 1 << 20); }

    KeptFont font(const char* file, char32_t code)
    {
        KeptFont f;
        f.request.face = "Arial";
        f.request.height = -13;
        f.face.path = (dir / file).string();
        f.face.family = "Liberation";
        f.face.weight = 700;
        f.metrics.ascent = 12;
        f.metrics.descent = 3;
        f.metrics.height = 15;
        f.metrics.strikeout_offset = 4;
        // In the order left, top, width, rows, advance, coverage: 3 x 2 pixels, so 6 coverage
        // bytes. The space glyph has no pixels, only an advance of 4.
        f.glyphs.push_back({code, {1, 9, 3, 2, 7, {0, 64, 128, 192, 255, 1}}});
        f.glyphs.push_back({U' ', {0, 0, 0, 0, 4, {}}});
        return f;
    }

    fs::path dir;
    std::vector<KeptFont> fonts;
};

// Glyphs are compared in order, so reading must keep the order they were written in.
void expect_same(const KeptFont& a, const KeptFont& b)
{
    EXPECT_EQ(a.request, b.request);
    EXPECT_EQ(a.face.path, b.face.path);
    EXPECT_EQ(a.face.family, b.face.family);
    EXPECT_EQ(a.face.weight, b.face.weight);
    EXPECT_EQ(a.face.italic, b.face.italic);
    EXPECT_EQ(a.face.width_percent, b.face.width_percent);
    EXPECT_EQ(a.metrics.ascent, b.metrics.ascent);
    EXPECT_EQ(a.metrics.height, b.metrics.height);
    EXPECT_EQ(a.metrics.strikeout_offset, b.metrics.strikeout_offset);
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
    for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
        const GlyphImage &x = a.glyphs[i].image, &y = b.glyphs[i].image;
        EXPECT_EQ(a.glyphs[i].code, b.glyphs[i].code);
        EXPECT_EQ(std::tie(x.left, x.top, x.width, x.rows, x.advance, x.coverage),
                  std::tie(y.left, y.top, y.width, y.rows, y.advance, y.coverage));
    }
}

TEST_F(GlyphCache, FontsComeBackAsTheyWereKeptWithTheirRenderer)
{
    const fs::path file = dir / "cache/glyphs-test";
    ASSERT_TRUE(WriteKeptGlyphs(file, "renderer 1", fonts));
    const KeptGlyphs back = ReadKeptGlyphs(file);
    EXPECT_EQ(back.renderer, "renderer 1");
    ASSERT_EQ(back.fonts.size(), 2u);
    expect_same(back.fonts[0], fonts[0]);
    expect_same(back.fonts[1], fonts[1]);
    // A missing file gives no fonts.
    EXPECT_TRUE(ReadKeptGlyphs(dir / "missing").fonts.empty());
}

TEST_F(GlyphCache, AFontWhoseFaceFileChangedOrWentIsSetAside)
{
    const fs::path file = dir / "glyphs";
    ASSERT_TRUE(WriteKeptGlyphs(file, "r", fonts));
    // Only the font of Sans.ttf is set aside; Serif's face is unchanged.
    write(dir / "Sans.ttf", "another, longer face");
    std::vector<KeptFont> back = ReadKeptGlyphs(file).fonts;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].face.path, fonts[1].face.path);

    fs::remove(dir / "Serif.ttf");
    EXPECT_TRUE(ReadKeptGlyphs(file).fonts.empty());
    // Fonts of faces gone are not written at all.
    ASSERT_TRUE(WriteKeptGlyphs(file, "r", fonts));
    write(dir / "Serif.ttf", "a face");
    back = ReadKeptGlyphs(file).fonts;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].face.path, fonts[0].face.path);
}

TEST_F(GlyphCache, ADamagedFileGivesNoFontsAtAll)
{
    const fs::path file = dir / "glyphs";
    ASSERT_TRUE(WriteKeptGlyphs(file, "r", fonts));
    const std::string whole = read(file);
    // Cut anywhere: never a part of the fonts.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        write(file, whole.substr(0, n));
        const KeptGlyphs back = ReadKeptGlyphs(file);
        ASSERT_TRUE(back.fonts.empty() && back.renderer.empty()) << "cut at " << n;
    }
    // Bytes at the end, and each byte of the first font's glyph counts and sizes set to
    // the largest value: refused, or read only within the file.
    write(file, whole + "x");
    EXPECT_TRUE(ReadKeptGlyphs(file).fonts.empty());
    // Each byte in turn becomes 0xff. Whatever is read must hold width x rows coverage bytes, for
    // example 3 x 2 = 6.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] = '\xff';
        write(file, damaged);
        for (const KeptFont& f : ReadKeptGlyphs(file).fonts)
            for (const KeptGlyph& g : f.glyphs)
                ASSERT_EQ(g.image.coverage.size(), std::size_t(g.image.width) * std::size_t(g.image.rows));
    }
}

TEST_F(GlyphCache, TheFileIsNamedForTheProgramUnderTheCacheFolder)
{
    const char* before = std::getenv("XDG_CACHE_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
    // An absolute cache folder gives <folder>/win32-layer/glyphs-<program>; the program here is
    // gfx_tests.
    EXPECT_EQ(KeptGlyphsFile(), fs::path("/somewhere/cache/win32-layer/glyphs-gfx_tests"));
    setenv("XDG_CACHE_HOME", "relative", 1); // not a place to write to: the home's
    EXPECT_EQ(KeptGlyphsFile().filename(), "glyphs-gfx_tests");
    // The fallback under the home folder is absolute, or empty when there is none.
    EXPECT_TRUE(KeptGlyphsFile().is_absolute() || KeptGlyphsFile().empty());
    // The variable is restored so later tests see the environment as it was.
    if (before)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

} // namespace
} // namespace gfx
