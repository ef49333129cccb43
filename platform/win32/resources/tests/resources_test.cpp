// Resources found by number or name and type, bitmaps made once, later registrations first.
#include "win32/gdi/bitmap.h"
#include "win32/resources/lookup.h"
#include "win32api/resource_script.h"

#include <gtest/gtest.h>

#include <cstring>

namespace rc = win32::rc;

namespace {

// Twelve bytes, registered below under both a number and a name, so tests can compare the returned
// size and bytes with this array.
const std::uint8_t kWave[] = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
// Counts calls to Picture: the bitmap test expects 1 after several loads, so the registry runs the
// maker at most once.
int pictures_made = 0;

// The bitmap maker: a 20 by 10 surface filled with one colour and one different pixel at (3, 4),
// so tests can check both the fill and a single set pixel.
gfx::Surface Picture()
{
    ++pictures_made;
    gfx::Surface s(20, 10, gfx::rgb(255, 128, 0));
    s.set(3, 4, gfx::rgb(1, 2, 3));
    return s;
}

// The program's resources, registered once for every test of this file.
const bool kRegistered = [] {
    // Runs during static initialisation through the lambda that sets kRegistered, so every
    // resource is in place before any test body runs.
    rc::RegisterResources({
        rc::MENU(101, {rc::POPUP("&Game", {rc::MENUITEM("&New Game", 40006)})}),
        rc::ACCELERATORS(129, {{19, 40015, 0x03}}),
        rc::DIALOG(107, 0, 0, 222, 116)
            .CAPTION("Game Settings")
            .CONTROLS({rc::DEFPUSHBUTTON("OK", 1, 120, 95, 50, 14)}),
        rc::BITMAP(113, Picture),
        rc::RESOURCE("WAVE", 126, kWave),
        rc::RESOURCE("WAVE", "CHIME", kWave),
    });
    return true;
}();

HINSTANCE Program() { return reinterpret_cast<HINSTANCE>(0x400000); }

} // namespace

TEST(Resources, FoundByNumberOrNameAndType)
{
    HRSRC wave = FindResourceA(Program(), MAKEINTRESOURCEA(126), "WAVE");
    ASSERT_NE(wave, nullptr);
    // The "#126" spelling of the number and the lower-case type name "wave" must find the same
    // resource as MAKEINTRESOURCEA(126) and "WAVE".
    EXPECT_EQ(FindResourceA(nullptr, "#126", "wave"), wave);
    HGLOBAL loaded = LoadResource(Program(), wave);
    ASSERT_NE(loaded, nullptr);
    const void* bytes = LockResource(loaded);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(SizeofResource(Program(), wave), sizeof kWave);
    EXPECT_EQ(std::memcmp(bytes, kWave, sizeof kWave), 0);
    EXPECT_EQ(LockResource(loaded), bytes); // the same bytes for the whole run
    // Unlock and Free both report FALSE and release nothing: the next lock still yields the same
    // pointer.
    EXPECT_EQ(UnlockResource(loaded), FALSE);
    EXPECT_EQ(FreeResource(loaded), FALSE);
    EXPECT_EQ(LockResource(loaded), bytes);
    EXPECT_NE(FindResourceA(Program(), "chime", "WAVE"), nullptr);

    auto* menu = static_cast<const rc::MenuTemplate*>(
        LockResource(LoadResource(Program(), FindResourceA(Program(), MAKEINTRESOURCEA(101), RT_MENU))));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->items.at(0).items.at(0).id, 40006u);
    EXPECT_EQ(rc::FindMenu(MAKEINTRESOURCEA(101)), menu);
    ASSERT_NE(rc::FindDialog(MAKEINTRESOURCEA(107)), nullptr);
    EXPECT_EQ(rc::FindDialog(MAKEINTRESOURCEA(107))->caption, "Game Settings");
    ASSERT_NE(rc::FindAccelerators(MAKEINTRESOURCEA(129)), nullptr);
    EXPECT_EQ(rc::FindAccelerators(MAKEINTRESOURCEA(129))->entries.at(0).cmd, 40015);
    EXPECT_EQ(rc::FindData("WAVE", MAKEINTRESOURCEA(126)).size(), sizeof kWave);
}

TEST(Resources, UnknownNamesAndTypesFailCleanly)
{
    EXPECT_EQ(FindResourceA(Program(), MAKEINTRESOURCEA(999), "WAVE"), nullptr);
    // A name found under one type is not found under another: 126 is a WAVE and 101 is a menu.
    EXPECT_EQ(FindResourceA(Program(), MAKEINTRESOURCEA(126), RT_BITMAP), nullptr);
    EXPECT_EQ(FindResourceA(Program(), MAKEINTRESOURCEA(101), RT_DIALOG), nullptr);
    // Without the leading '#', "126" is a string name and does not match the number 126.
    EXPECT_EQ(FindResourceA(Program(), "126", "WAVE"), nullptr);
    EXPECT_EQ(FindResourceA(Program(), nullptr, "WAVE"), nullptr);
    EXPECT_EQ(FindResourceA(Program(), MAKEINTRESOURCEA(126), nullptr), nullptr);
    EXPECT_EQ(LoadResource(Program(), nullptr), nullptr);
    int not_a_resource = 0;
    // A handle that FindResourceA never returned must be refused with nullptr.
    EXPECT_EQ(LoadResource(Program(), reinterpret_cast<HRSRC>(&not_a_resource)), nullptr);
    EXPECT_EQ(LockResource(nullptr), nullptr);
    EXPECT_EQ(SizeofResource(Program(), nullptr), 0u);
    EXPECT_EQ(FreeResource(nullptr), FALSE);
    EXPECT_EQ(rc::FindMenu(MAKEINTRESOURCEA(107)), nullptr);
    EXPECT_EQ(rc::FindDialog(MAKEINTRESOURCEA(999)), nullptr);
    EXPECT_EQ(LoadBitmapA(Program(), MAKEINTRESOURCEA(999)), nullptr);
    // 126 exists only as WAVE data and 113 only as a bitmap, so neither loads as the other kind.
    EXPECT_EQ(LoadBitmapA(Program(), MAKEINTRESOURCEA(126)), nullptr);
    EXPECT_EQ(LoadIconA(Program(), MAKEINTRESOURCEA(113)), nullptr);
}

TEST(Resources, BitmapsAreMadeOnceAndLoadedAsNewBitmaps)
{
    HBITMAP a = LoadBitmapA(Program(), MAKEINTRESOURCEA(113));
    HBITMAP b = LoadBitmapA(Program(), "#113");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Each load gives a distinct HBITMAP, even though the maker has run only once.
    EXPECT_NE(a, b);
    EXPECT_EQ(pictures_made, 1);
    const gfx::Surface* pixels = win32::gdi::SurfaceOfBitmap(a);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width(), 20);
    EXPECT_EQ(pixels->height(), 10);
    EXPECT_EQ(pixels->at(3, 4), gfx::rgb(1, 2, 3));
    EXPECT_EQ(pixels->at(0, 0), gfx::rgb(255, 128, 0));
    // Drawing into one loaded bitmap leaves the resource as it was.
    win32::gdi::SurfaceOfBitmap(a)->set(0, 0, 0);
    // A fresh load still shows the original colour after bitmap a was drawn into, so each loaded
    // bitmap has its own pixels.
    EXPECT_EQ(win32::gdi::SurfaceOfBitmap(LoadBitmapA(Program(), MAKEINTRESOURCEA(113)))->at(0, 0),
              gfx::rgb(255, 128, 0));
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(113)), nullptr); // system bitmaps are not offered
}

TEST(Resources, LaterRegistrationsTakePrecedence)
{
    const std::uint8_t other[] = {1, 2, 3};
    // Re-registering the same type and name adds a new entry that lookups find first; the earlier
    // handle keeps its own 12 bytes.
    HRSRC before = FindResourceA(Program(), "CHIME", "WAVE");
    rc::RegisterResources({rc::RESOURCE("WAVE", "CHIME", other)});
    HRSRC after = FindResourceA(Program(), "CHIME", "WAVE");
    EXPECT_NE(after, before);
    EXPECT_EQ(SizeofResource(Program(), after), 3u);
    EXPECT_EQ(SizeofResource(Program(), before), sizeof kWave); // old handles stay valid
}
