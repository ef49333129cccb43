// Start-up: the screen check in twips, the backdrop and the placing of the main form, the
// main form as it is loaded, and the screen-error dialog.
#include "flow_fixture.h"

#include "win32/testing.h"

namespace {

// Builds the same comma-separated text that WindowRect returns, so an expected rectangle and a
// measured one compare as strings and a failure prints all four edges at once; the last two
// numbers are the right and bottom edges, not a size: Rect(0, 0, 800, 600) is a window filling an
// 800 x 600 screen.
std::string Rect(long left, long top, long right, long bottom)
{
    return std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
           std::to_string(bottom);
}

using namespace halvik::testing;
using formstest::PumpUntilIdle;

// "left,top,right,bottom" of a window on the screen.
std::string WindowRect(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return Rect(r.left, r.top, r.right, r.bottom);
}

// Adds nothing to FlowTest; it only gives these tests their own suite name.
class StartUp : public FlowTest {};

TEST_F(StartUp, TheScreenWidthInTwipsDecides)
{
    // Error: only the screen-error dialog loads. Fill: the main form covers the whole screen.
    // Centre: the main form keeps its designed size, centred.
    enum Outcome { Error, Fill, Centre };
    struct Case {
        int dpi, width, height;
        Outcome outcome;
    };
    // The cases straddle a width of 12000 twips. At 96 dpi that is 800 × 1440 / 96 = 12000, so 799
    // px is an error, 800 fills and 801 centres. At 120 dpi the same 12000 twips is 1000 px, so
    // 800 and 999 px are errors. The 480-pixel-high case still fills, so only the width is judged
    // in these cases.
    const std::vector<Case> cases{
        {96, 799, 600, Error},  {96, 800, 600, Fill},   {96, 801, 600, Centre}, {96, 800, 480, Fill},
        {120, 800, 600, Error}, {120, 999, 750, Error}, {120, 1000, 750, Fill}, {120, 1280, 1024, Centre},
    };
    for (const Case& c : cases) {
        std::string what = std::to_string(c.width) + " px at " + std::to_string(c.dpi);
        Start(c.width, c.height, c.dpi);
        forms::Form& error = program->frmrozliseni;
        if (c.outcome == Error) {
            EXPECT_TRUE(error.loaded() && error.visible()) << what;
            EXPECT_FALSE(program->cerna.loaded()) << what;
            EXPECT_FALSE(stopl().loaded()) << what;
        } else {
            EXPECT_FALSE(error.loaded()) << what;
            // In both outcomes without the error, the backdrop cerna covers the whole screen.
            EXPECT_EQ(WindowRect(program->cerna.hwnd()), Rect(0, 0, c.width, c.height)) << what;
            std::string form = WindowRect(stopl().hwnd());
            if (c.outcome == Fill) {
                EXPECT_EQ(form, Rect(0, 0, c.width, c.height)) << what;
            } else {
                // 800 x 600 pixels at 96 dots per inch; 12000 x 9000 twips at any.
                int w = 12000 * c.dpi / 1440, h = 9000 * c.dpi / 1440;
                // Integer division truncates. At 120 dpi on 1280 x 1024, w = 1000 and h = 750, so
                // left = 140 and top = 274 / 2 = 137. At 96 dpi on 801 x 600, left = 1 / 2 = 0.
                int left = (c.width - w) / 2, top = (c.height - h) / 2;
                EXPECT_EQ(form, Rect(left, top, left + w, top + h)) << what;
            }
            EXPECT_EQ(GetActiveWindow(), stopl().hwnd()) << what;
        }
        // Tears down this run so that the next case starts its own program at its own screen size.
        program.reset();
    }
}

TEST_F(StartUp, TheBackdropCoversTheScreenAndTheFormWaitsForTheAge)
{
    Start();
    forms::Form& cerna = program->cerna;
    EXPECT_TRUE(cerna.visible());
    EXPECT_FALSE(IsWindowEnabled(cerna.hwnd()));
    EXPECT_EQ(cerna.window_state(), forms::WindowState::Normal);
    // With no arguments, Start gives a 1024 x 768 screen; the backdrop is black there.
    EXPECT_EQ(WindowRect(cerna.hwnd()), Rect(0, 0, 1024, 768));
    EXPECT_EQ(formstest::Pixel(cerna, 5, 5), 0u);

    // Desktops show the backdrop full screen; taskbars name both by the program.
    const auto* backdrop = host().window(win32::testing::HostWindow(cerna.hwnd()));
    const auto* form = host().window(win32::testing::HostWindow(stopl().hwnd()));
    ASSERT_TRUE(backdrop && form);
    EXPECT_TRUE(backdrop->spec.full_screen);
    EXPECT_FALSE(form->spec.full_screen);
    EXPECT_EQ(form->spec.title, "Halvik Verbal Test");
    EXPECT_EQ(backdrop->spec.title, "Halvik Verbal Test");
    EXPECT_EQ(stopl().caption(), "");

    // 800 x 600 centred on 1024 x 768: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
    EXPECT_EQ(WindowRect(stopl().hwnd()), Rect(112, 84, 912, 684));
    EXPECT_EQ(stopl().scale_width(), 798);
    EXPECT_EQ(stopl().scale_height(), 579);
    EXPECT_EQ(GetActiveWindow(), stopl().hwnd());
    EXPECT_EQ(focused(), "stari");
    // WS_EX_APPWINDOW gives a window its own taskbar button. Only the main form has it; the
    // backdrop and both dialogs must not.
    EXPECT_TRUE(GetWindowLongA(stopl().hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    for (forms::Form* other : {&cerna, &dialogs().zadejvek, &dialogs().upozorneni})
        EXPECT_FALSE(GetWindowLongA(other->hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW) << other->name();

    // The age-entry phase as loaded.
    EXPECT_EQ(state().currentItem, 0);
    EXPECT_TRUE(stopl().label("lblvek").visible() && stopl().text_box("stari").visible());
    EXPECT_EQ(stopl().text_box("stari").text(), "");
    EXPECT_EQ(clock(), "20:00");
    EXPECT_EQ(caption("pozice"), "");
    EXPECT_EQ(listShows(), "1-8");
    // An interval of 0 keeps the clock stopped during the age entry; starting the test sets it to
    // 1000.
    EXPECT_EQ(stopl().timer("Timer1").interval(), 0);
    EXPECT_TRUE(stopl().picture_button("cmdstart").visible() && stopl().picture_button("cmdstart").enabled());
    EXPECT_FALSE(stopl().picture_button("cmdvysledky").visible() || stopl().picture_button("cmdkonec").visible());
    EXPECT_FALSE(stopl().picture_button("predchozi").enabled() || stopl().picture_button("dalsi").enabled());
    EXPECT_TRUE(stopl().menu_item("start").enabled() && stopl().menu_item("konec").enabled());
    EXPECT_FALSE(stopl().menu_item("mnudalsi").enabled() || stopl().menu_item("mnupredchozi").enabled() ||
                 stopl().menu_item("vysledky").enabled());
    EXPECT_FALSE(stopl().text_box("vysledekdopln").visible() || stopl().label("progress").visible());
    EXPECT_EQ(stopl().picture_button("cmdstart").tooltip(), " Odstartuje test ");
    EXPECT_EQ(stopl().picture_button("dalsi").tooltip(), " Další ");
    EXPECT_EQ(stopl().picture_button("predchozi").tooltip(), " Předchozí ");
    EXPECT_EQ(stopl().picture_button("cmdvysledky").tooltip(), " Zobrazí výsledky ");
    EXPECT_EQ(stopl().picture_button("cmdkonec").tooltip(), " Ukončí test ");
    // The runs of blanks inside the text belong to the expected caption. They mark where a line
    // was meant to end, so trimming them breaks this comparison.
    EXPECT_EQ(caption("instrukce"),
              " Na tento test máte 20 minut. Čas je dostatečný, abyste stačili nejen test        vyplnit, ale i "
              "zkontrolovat. Ke správným výsledkům se doberete                  zkoumáním logických závislostí v "
              "jednotlivých úlohách.");

    // Drawn: the instruction's grey, the red age box, the white clock and list.
    EXPECT_EQ(formstest::Pixel(stopl(), 34, 26), gfx::rgb(224, 224, 224));
    // The instruction label begins at 480, 360 twips, which is 32, 24 pixels at 15 twips a pixel.
    // Its black frame is there, and two pixels further in is its grey fill.
    EXPECT_EQ(formstest::Pixel(stopl(), 32, 24), 0u) << "the instruction's border";
    // pozice begins at 9960, 900 twips, which is 664, 60 pixels, so 672, 62 lies inside its white.
    EXPECT_EQ(formstest::Pixel(stopl(), 672, 62), gfx::rgb(255, 255, 255)) << "pozice";
    EXPECT_EQ(formstest::Pixel(stopl(), 651, 267), gfx::rgb(255, 255, 255)) << "vycet(1)";
    savePng("halvik-age.png");
}

TEST_F(StartUp, OnANarrowScreenOnlyTheErrorDialogShowsAndItsOkEndsTheProgram)
{
    Start(799, 600);
    forms::Form& error = program->frmrozliseni;
    EXPECT_EQ(error.caption(), "Chyba");
    EXPECT_EQ(error.label("Label1").caption(), "Bohužel tento program funguje jen v rozlišení 800x600 a vyšším!");
    EXPECT_EQ(error.label("Label2").caption(), "Po stisknutí  tlačítka \"ok\" ukončíte program.");
    RECT r{};
    GetWindowRect(error.hwnd(), &r);
    // On an odd width of 799, the centre can fall half a pixel off, hence the tolerance of one.
    EXPECT_NEAR((r.left + r.right) / 2.0, 799 / 2.0, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2.0, 300, 1);
    int shown = 0;
    // Counts the host's live windows that are not hidden; only the error dialog may be shown.
    for (host::WindowId id : host().live_windows()) shown += host().window(id)->state != host::ShowState::Hidden;
    EXPECT_EQ(shown, 1) << "no other window shows";
    // The block runs in a child process. Pressing Enter on "ok" must end it with status 0;
    // std::exit(3) is reached only if it did not, which fails the expectation.
    EXPECT_EXIT(
        {
            win32::testing::PressKey(VK_RETURN);
            formstest::PumpUntilIdle();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
