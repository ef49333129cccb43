// Icons: the standard ones shared and drawn at both sizes, the programs' own from their scripts.
#include "win32/resources/icon.h"
#include "win32api/resource_script.h"

#include "gfx/png.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rc = win32::rc;

namespace {

// Any non-null instance makes LoadIconA search the registered script instead of the standard
// icons.
HINSTANCE Program() { return reinterpret_cast<HINSTANCE>(0x400000); }

std::vector<rc::IconImage> ProgramIcon()
{
    return {rc::IconImage{gfx::Surface(32, 32, gfx::rgb(200, 0, 0)), {}},
            rc::IconImage{gfx::Surface(16, 16, gfx::rgb(0, 200, 0)), {}}};
}

// ARGB pixels, top byte alpha: 0x80FFFFFF is white at alpha 128.
const std::uint32_t kTiny[4] = {0xFF112233, 0x00000000, 0x80FFFFFF, 0xFF000000};

const std::uint32_t kRgb[4] = {0x112233, 0x445566, 0x778899, 0xAABBCC};
const std::uint8_t kAlpha[4] = {255, 0, 128, 255};

// Runs during static initialisation, so the icons are registered before either test starts.
const bool kRegistered = [] {
    rc::RegisterResources({rc::ICON(115, ProgramIcon), rc::ICON(116, 2, kTiny),
                           rc::ICON(117, {rc::ICONIMAGE(2, 2, kRgb, kAlpha), rc::ICONIMAGE(1, 1, kRgb)})});
    return true;
}();

} // namespace

TEST(Icons, StandardIconsAreSharedAndDrawnAtBothSizes)
{
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    gfx::Surface sheet(6 * 36, 36, gfx::rgb(192, 192, 192));
    int column = 0;
    for (LPCSTR id : {IDI_APPLICATION, IDI_INFORMATION, IDI_WARNING, IDI_ERROR, IDI_QUESTION}) {
        HICON icon = LoadIconA(nullptr, id);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(LoadIconA(nullptr, id), icon);
        const rc::IconImage* big = win32::IconImageOf(icon, 32);
        const rc::IconImage* small = win32::IconImageOf(icon, 16);
        ASSERT_TRUE(big && small);
        EXPECT_EQ(big->color.width(), 32);
        EXPECT_EQ(small->color.width(), 16);
        // 24 is 8 away from both 32 and 16; the tie goes to the larger image.
        EXPECT_EQ(win32::IconImageOf(icon, 24), big);
        EXPECT_EQ(big->alpha_at(16, 16), 255); // solid in the middle
        EXPECT_EQ(big->alpha_at(0, 0), 0);     // see-through in the corner
        // For a person to look at: each icon on grey, blended by its alpha.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                int a = big->alpha_at(x, y);
                gfx::Pixel p = big->color.at(x, y);
                // Blends over grey 192: alpha 128 over channel 255 gives (255 * 128 + 192 * 127) /
                // 255 = 223.
                auto mix = [&](int shift) { return (((p >> shift) & 255) * a + 192 * (255 - a)) / 255; };
                sheet.set(column * 36 + 2 + x, 2 + y, gfx::rgb(mix(16), mix(8), mix(0)));
            }
        ++column;
    }
    EXPECT_EQ(LoadIconA(nullptr, IDI_APPLICATION), LoadIconA(nullptr, MAKEINTRESOURCEA(32512)));
    EXPECT_NE(LoadIconA(nullptr, IDI_WARNING), LoadIconA(nullptr, IDI_INFORMATION));
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    // String names are not served without an instance.
    EXPECT_EQ(LoadIconA(nullptr, "APPLICATION"), nullptr);

    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
    EXPECT_TRUE(arrow->cursor);
    // Cursors come only from the standard set, so any instance gives nullptr.
    EXPECT_EQ(LoadCursorA(Program(), IDC_ARROW), nullptr);
    gfx::write_png(sheet, std::string(TEST_OUTPUT_DIR) + "/standard_icons.png");
}

TEST(Icons, ProgramIconsComeFromTheScript)
{
    HICON icon = LoadIconA(Program(), MAKEINTRESOURCEA(115));
    ASSERT_NE(icon, nullptr);
    // "#115" parses to the number 115, so it finds the same cached handle.
    EXPECT_EQ(LoadIconA(Program(), "#115"), icon);
    EXPECT_EQ(win32::IconImageOf(icon, 32)->color.at(0, 0), gfx::rgb(200, 0, 0));
    EXPECT_EQ(win32::IconImageOf(icon, 16)->color.at(0, 0), gfx::rgb(0, 200, 0));
    // For 8, the 16-pixel image is 8 away and the 32-pixel one 24, so 16 wins.
    EXPECT_EQ(win32::IconImageOf(icon, 8)->color.width(), 16);
    EXPECT_NE(FindResourceA(Program(), MAKEINTRESOURCEA(115), RT_GROUP_ICON), nullptr);
    // The group icon also answers RT_ICON.
    EXPECT_NE(FindResourceA(Program(), MAKEINTRESOURCEA(115), RT_ICON), nullptr);

    const rc::IconImage* tiny = win32::IconImageOf(LoadIconA(Program(), MAKEINTRESOURCEA(116)), 2);
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->color.at(0, 0), gfx::rgb(0x11, 0x22, 0x33));
    EXPECT_EQ(tiny->alpha_at(0, 0), 255);
    EXPECT_EQ(tiny->alpha_at(1, 0), 0);
    // (0, 1) is the third pixel, 0x80FFFFFF, so its alpha is 0x80.
    EXPECT_EQ(tiny->alpha_at(0, 1), 0x80);

    HICON separate = LoadIconA(Program(), MAKEINTRESOURCEA(117));
    const rc::IconImage* two = win32::IconImageOf(separate, 2);
    ASSERT_NE(two, nullptr);
    // (1, 1) is index 3 of kRgb.
    EXPECT_EQ(two->color.at(1, 1), gfx::rgb(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(two->alpha_at(1, 0), 0);
    EXPECT_EQ(two->alpha_at(0, 1), 128);
    EXPECT_EQ(win32::IconImageOf(separate, 1)->alpha_at(0, 0), 255); // no alpha given: opaque

    EXPECT_EQ(LoadIconA(Program(), MAKEINTRESOURCEA(999)), nullptr);
    EXPECT_EQ(win32::IconImageOf(nullptr, 32), nullptr);
    int not_an_icon = 0;
    // Not made by MakeSharedIcon or MakeDrawnIcon, so the registry check rejects it before any
    // read.
    EXPECT_EQ(win32::IconImageOf(reinterpret_cast<HICON>(&not_an_icon), 32), nullptr);
}
