// Forms: loading on first touch, activation, modal waits, timers, unloading, the end of
// the program.
#include "forms_testing.h"

namespace {

using namespace formstest;
using forms::Form;
using forms::FormDef;
using forms::LabelDef;

// Uses pixel scale mode: left and top are in twips, while the client size and the control places
// are in pixels.
FormDef MainDef()
{
    return FormDef{
        .name = "main",
        .caption = "Main",
        .scale_mode = forms::ScaleMode::Pixels,
        .left = 1500,
        .top = 1500,
        .client_width = 300,
        .client_height = 200,
        .controls = {LabelDef{.name = "hit", .place = {10, 10, 100, 20}, .caption = "Hit"},
                     forms::TimerDef{.name = "Timer1"}},
    };
}

// A fixed dialog with no control box and no taskbar entry, so the active form owns it.
FormDef DialogDef()
{
    return FormDef{
        .name = "dialog",
        .caption = "Dialog",
        .border_style = forms::BorderStyle::FixedDialog,
        .control_box = false,
        .show_in_taskbar = false,
        .scale_mode = forms::ScaleMode::Pixels,
        .left = 6000,
        .top = 6000,
        .client_width = 200,
        .client_height = 100,
        .controls = {LabelDef{.name = "ok", .place = {10, 10, 80, 20}, .caption = "Ok"}},
    };
}

class Forms : public FormsTest {};

TEST_F(Forms, LoadRunsOnceOnFirstTouchBeforeTheFormShowsAndUnloadGoesBackToTheDefinition)
{
    Form main{MainDef()};
    main.on_load(note("Load"));
    main.on_activate(note("Activate"));
    main.on_unload(note("Unload"));
    main.label("hit").on_click(note("never"));
    // Binding handlers and looking up controls does not load the form.
    EXPECT_FALSE(main.loaded()) << "binding handlers touches nothing";

    // Reading a property loads the form, which runs Load, but leaves it hidden.
    EXPECT_EQ(main.label("hit").caption(), "Hit");
    EXPECT_TRUE(main.loaded());
    EXPECT_FALSE(main.visible());
    main.label("hit").set_caption("Changed");
    main.show();
    // Showing a form that is already visible runs no second Activate.
    main.show();
    EXPECT_EQ(log, (std::vector<std::string>{"Load", "Activate"}));

    main.unload();
    EXPECT_FALSE(main.loaded());
    // The caption set earlier is lost, because unloading returns the form to its definition.
    EXPECT_EQ(main.label("hit").caption(), "Hit") << "touched again: loaded afresh from the definition";
    EXPECT_EQ(log, (std::vector<std::string>{"Load", "Activate", "Unload", "Load"}));
}

TEST_F(Forms, PlacesAndSizesAreInTwipsAndTheClientAreaInTheFormsUnit)
{
    Form main{MainDef()};
    EXPECT_EQ(main.left(), 1500);
    EXPECT_EQ(main.scale_width(), 300);
    EXPECT_EQ(main.scale_height(), 200);
    RECT r;
    GetWindowRect(main.hwnd(), &r);
    // At 15 twips per pixel, 1500 twips is 100 pixels.
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(main.width(), (r.right - r.left) * 15);
    main.move(0, 0, 12000, 9000);
    GetWindowRect(main.hwnd(), &r);
    // 12000 / 15 = 800 and 9000 / 15 = 600.
    EXPECT_EQ(r.right - r.left, 800);
    EXPECT_EQ(r.bottom - r.top, 600);
    EXPECT_EQ(main.width(), 12000);
}

TEST_F(Forms, ATwipsFormPlacesItsControlsByTheDisplaysResolution)
{
    FormDef def{
        .name = "twips",
        .border_style = forms::BorderStyle::None,
        .control_box = false,
        .back_color = forms::rgb(0, 0, 0),
        .width = 6000,
        .height = 6000,
        .controls = {LabelDef{.name = "box", .place = {1500, 1500, 1500, 600}, .back_color = forms::rgb(255, 0, 0)}}};
    // 1500 twips is 100 pixels at 96 dpi (15 twips per pixel) and 125 pixels at 120 dpi (12 twips
    // per pixel). The box is 1500 twips wide too, so its red covers pixels from at up to 2*at - 1.
    for (auto [dpi, at] : {std::pair{96, 100}, {120, 125}}) {
        host().set_dpi(dpi);
        Form form{def};
        form.show();
        PumpUntilIdle();
        EXPECT_EQ(form.scale_width(), 6000);
        EXPECT_EQ(Pixel(form, at, at), gfx::rgb(255, 0, 0)) << dpi;
        EXPECT_EQ(Pixel(form, at - 1, at), 0u) << dpi;
        EXPECT_EQ(Pixel(form, at + at - 1, at), gfx::rgb(255, 0, 0)) << dpi;
        EXPECT_EQ(Pixel(form, at + at, at), 0u) << dpi;
    }
}

// Dragging the caption moves a form only when it is movable: the window manager is told
// where the caption is, and a form that cannot be moved has none to drag.
TEST_F(Forms, OnlyAMovableFormOffersItsCaptionForDragging)
{
    for (bool movable : {true, false}) {
        FormDef def = DialogDef();
        def.movable = movable;
        Form dialog{def};
        dialog.show();
        PumpUntilIdle();
        RECT outer{};
        GetWindowRect(dialog.hwnd(), &outer);
        host::WindowId id = win32::testing::HostWindow(dialog.hwnd());
        // y = 8 falls in the title bar, and y = 40 in the client area.
        EXPECT_EQ(host().is_caption(id, {(outer.right - outer.left) / 2, 8}), movable) << movable;
        EXPECT_FALSE(host().is_caption(id, {(outer.right - outer.left) / 2, 40})) << "the client area";
        EXPECT_EQ(dialog.movable(), movable);
    }
}

TEST_F(Forms, ActivateRunsAgainWhenAModalFormOverItCloses)
{
    Form main{MainDef()}, dialog{DialogDef()};
    main.on_activate(note("main.Activate"));
    main.on_deactivate(note("main.Deactivate"));
    dialog.on_load(note("dialog.Load"));
    dialog.on_activate(note("dialog.Activate"));
    dialog.on_unload(note("dialog.Unload"));
    dialog.label("ok").on_click([&] { dialog.unload(); });
    main.label("hit").on_click([&] {
        dialog.show_modal();
        log.push_back("returned");
    });
    main.show();
    // The click is queued for when the modal wait has gone idle, and it lands on the dialog's "ok"
    // label.
    host().when_idle([&] { win32::testing::Click(dialog.hwnd(), 20, 20); });
    win32::testing::Click(main.hwnd(), 20, 20);
    PumpUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"main.Activate", "dialog.Load", "main.Deactivate", "dialog.Activate",
                                             "dialog.Unload", "main.Activate", "returned"}));
    EXPECT_EQ(GetActiveWindow(), main.hwnd());
    EXPECT_EQ(GetFocus(), main.hwnd()) << "no control takes the focus here";
    EXPECT_TRUE(IsWindowEnabled(main.hwnd()));
}

TEST_F(Forms, AModalWaitBlocksTheOwnerWhileTimersKeepTicking)
{
    Form main{MainDef()}, dialog{DialogDef()};
    int ticks = 0;
    main.timer("Timer1").on_timer([&] {
        ++ticks;
        log.push_back("tick " + std::to_string(host().now_ms()));
        // Unloading from a timer handler ends the modal wait at the third tick.
        if (ticks == 3) dialog.unload(); // closed by the program: the wait ends
    });
    main.label("hit").on_click(note("owner clicked"));
    main.show();
    main.timer("Timer1").set_interval(1000);
    // While the dialog waits, a click on the owner goes nowhere.
    host().when_idle([&] {
        // While the dialog waits, its owner is disabled.
        EXPECT_FALSE(IsWindowEnabled(main.hwnd()));
        win32::testing::Click(main.hwnd(), 20, 20);
    });
    dialog.show_modal();
    log.push_back("returned " + std::to_string(host().now_ms()));
    // "owner clicked" never appears: the click on the disabled owner runs no handler.
    EXPECT_EQ(log, (std::vector<std::string>{"tick 1000", "tick 2000", "tick 3000", "returned 3000"}));
    EXPECT_TRUE(IsWindowEnabled(main.hwnd()));

    // An interval of 0 stops the timer.
    main.timer("Timer1").set_interval(0);
    PumpFor(5000);
    EXPECT_EQ(ticks, 3) << "interval 0 stops the timer";
}

TEST_F(Forms, TheFocusReturnsToTheControlThatHadItWhenTheFormIsActiveAgain)
{
    FormDef def = MainDef();
    def.controls.push_back(forms::TextBoxDef{.name = "first", .place = {10, 40, 80, 24}});
    def.controls.push_back(forms::TextBoxDef{.name = "second", .place = {10, 70, 80, 24}});
    Form main{def}, dialog{DialogDef()};
    dialog.label("ok").on_click([&] { dialog.unload(); });
    main.show();
    main.text_box("second").set_focus();
    host().when_idle([&] { win32::testing::Click(dialog.hwnd(), 20, 20); });
    dialog.show_modal();
    // The text box focused before the modal wait is the active control again once the wait ends.
    EXPECT_EQ(main.active_control(), &main.text_box("second"));
}

TEST_F(Forms, AModalFormHiddenByTheProgramEndsTheWaitAndStaysLoaded)
{
    Form main{MainDef()}, dialog{DialogDef()};
    // Hiding, not unloading, ends the wait; the form stays loaded.
    dialog.label("ok").on_click([&] { dialog.hide(); });
    main.show();
    host().when_idle([&] { win32::testing::Click(dialog.hwnd(), 20, 20); });
    dialog.show_modal();
    EXPECT_TRUE(dialog.loaded());
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(GetActiveWindow(), main.hwnd());
}

TEST_F(Forms, ADialogsPushButtonHasTheFocusAndEnterOrSpacePressesIt)
{
    FormDef def = DialogDef();
    def.controls = {forms::CommandButtonDef{.name = "Command1", .place = {67, 60, 65, 25}, .caption = "Ok"}};
    Form main{MainDef()}, dialog{def};
    int presses = 0;
    dialog.command_button("Command1").on_click([&] {
        ++presses;
        dialog.unload();
    });
    main.show();
    // The dialog's only button has the focus. Enter reaches it through the runtime's
    // pre-translation of keys, and Space through the button itself.
    host().when_idle([] { win32::testing::PressKey(VK_RETURN); });
    dialog.show_modal();
    EXPECT_EQ(presses, 1);
    host().when_idle([] { win32::testing::PressKey(VK_SPACE); });
    dialog.show_modal();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(GetActiveWindow(), main.hwnd());
}

TEST_F(Forms, AFormWithoutTaskbarEntryIsOwnedByTheActiveFormAndGoesWithIt)
{
    Form main{MainDef()}, dialog{DialogDef()};
    main.show();
    // Touching the dialog loads it under the active form, which becomes its owner. Unloading the
    // owner unloads the dialog too, so its caption returns to the definition.
    dialog.label("ok").set_caption("changed");
    EXPECT_EQ(GetWindow(dialog.hwnd(), GW_OWNER), main.hwnd());
    main.unload();
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(dialog.label("ok").caption(), "Ok");
}

TEST_F(Forms, AFormWithoutControlBoxIgnoresCloseRequestsAndOneWithItUnloads)
{
    FormDef closable = DialogDef();
    closable.name = "closable";
    closable.control_box = true;
    Form main{MainDef()}, dialog{closable};
    FormDef fixed = MainDef();
    fixed.name = "fixed";
    fixed.control_box = false;
    Form stuck{fixed};
    stuck.show();
    // With no control box, the system close request is ignored.
    SendMessageA(stuck.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(stuck.loaded());
    dialog.on_unload(note("Unload"));
    dialog.show();
    SendMessageA(dialog.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(log, (std::vector<std::string>{"Unload"}));
}

TEST_F(Forms, ADisabledBackdropNeverBecomesActive)
{
    // A disabled, borderless form with no taskbar entry, which is later sized to cover the screen.
    FormDef black{.name = "backdrop",
                  .border_style = forms::BorderStyle::None,
                  .control_box = false,
                  .show_in_taskbar = false,
                  .back_color = forms::rgb(0, 0, 0),
                  .enabled = false};
    Form backdrop{black}, main{MainDef()};
    backdrop.on_activate(note("backdrop.Activate"));
    backdrop.on_deactivate(note("backdrop.Deactivate"));
    backdrop.on_lost_focus(note("backdrop.LostFocus"));
    backdrop.move(0, 0, forms::Screen::width(), forms::Screen::height());
    backdrop.show();
    main.show();
    // A click on the disabled backdrop neither activates it nor runs any of its events.
    win32::testing::Click(backdrop.hwnd(), 900, 700);
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), main.hwnd());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Pixel(backdrop, 900, 700), gfx::rgb(0, 0, 0));
    const host::HeadlessHost::WindowRecord* record = host().window(win32::testing::HostWindow(backdrop.hwnd()));
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->spec.in_taskbar);
    EXPECT_TRUE(record->spec.full_screen) << "covering the screen, the desktop shows it full screen";
    EXPECT_TRUE(host().window(win32::testing::HostWindow(main.hwnd()))->spec.in_taskbar);
}

// Taskbars and window lists name a window by its text: a form that shows no caption of its
// own is named by the program's title there, one with a title bar keeps what it shows.
TEST_F(Forms, FormsWithoutATitleBarAreNamedByTheProgramsTitle)
{
    forms::App::set_title("Program");
    struct Case {
        const char* caption;
        forms::BorderStyle border;
        bool control_box;
        const char* named;
    } cases[] = {
        {"", forms::BorderStyle::None, false, "Program"},
        {"", forms::BorderStyle::FixedSingle, false, "Program"},
        {"Own", forms::BorderStyle::FixedSingle, false, "Own"},
        {"", forms::BorderStyle::FixedSingle, true, ""},
    };
    for (const Case& c : cases) {
        Form form{FormDef{.name = "f", .caption = c.caption, .border_style = c.border, .control_box = c.control_box}};
        form.show();
        auto title = [&] { return host().window(win32::testing::HostWindow(form.hwnd()))->spec.title; };
        EXPECT_EQ(title(), c.named) << c.caption << int(c.border) << c.control_box;
        EXPECT_EQ(form.caption(), c.caption);
        form.set_caption("Set");
        // Once a caption has been set, it names the window in every case.
        EXPECT_EQ(title(), "Set");
        form.unload();
    }
    // The program's title is restored so that later tests see the default "".
    forms::App::set_title("");
}

// A close asked for by the desktop runs the form's handler, which decides; without one a
// form without a control box stays.
TEST_F(Forms, TheDesktopsCloseGoesToTheFormsHandler)
{
    FormDef def = DialogDef();
    def.show_in_taskbar = true;
    Form plain{def}, handled{def};
    handled.on_close_request(note("CloseRequest"));
    handled.on_unload(note("Unload"));
    plain.show();
    handled.show();
    for (Form* f : {&plain, &handled})
        host().window_event(host::EventType::Close, win32::testing::HostWindow(f->hwnd()));
    PumpUntilIdle();
    // Neither form closes: plain has no handler and no control box, and handled's handler only
    // logs.
    EXPECT_TRUE(plain.visible() && handled.visible());
    EXPECT_EQ(log, (std::vector<std::string>{"CloseRequest"}));
}

TEST_F(Forms, ControlArraysKeepTheIndicesOfTheDefinitionAndTellHandlersTheIndex)
{
    FormDef def = MainDef();
    for (int i = 1; i <= 3; ++i)
        def.controls.push_back(LabelDef{.name = "vycet", .index = i, .place = {150, 10 + 20 * i, 40, 17}});
    for (int i = 0; i <= 1; ++i)
        def.controls.push_back(LabelDef{.name = "body", .index = i, .place = {200, 10 + 20 * i, 40, 17}});
    Form main{def};
    auto list = main.array<forms::Label>("vycet");
    EXPECT_EQ(list.lbound(), 1);
    EXPECT_EQ(list.ubound(), 3);
    EXPECT_EQ(main.array<forms::Label>("body").lbound(), 0);
    EXPECT_EQ(&list(2), &main.label("vycet", 2));
    list.on_click([&](int index) { log.push_back("vycet " + std::to_string(index)); });
    main.show();
    // x = 160 lies in 150..189, and y = 75 lies in vycet(3)'s rows 70..86. The next click, at y =
    // 35, lies in vycet(1)'s rows 30..46.
    win32::testing::Click(main.hwnd(), 160, 10 + 20 * 3 + 5);
    win32::testing::Click(main.hwnd(), 160, 10 + 20 * 1 + 5);
    PumpUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"vycet 3", "vycet 1"}));
    // Asking for an index beyond ubound aborts the process with this message.
    EXPECT_DEATH(main.label("vycet", 4), "no such control 'vycet'\\(4\\)");
}

TEST_F(Forms, RunReturnsWhenTheLastFormIsUnloaded)
{
    Form main{MainDef()};
    int ticks = 0;
    main.timer("Timer1").on_timer([&] {
        if (++ticks == 3) main.unload();
    });
    main.timer("Timer1").set_interval(100);
    main.show();
    main.set_window_state(forms::WindowState::Minimized);
    EXPECT_TRUE(IsIconic(main.hwnd()));
    EXPECT_EQ(forms::run(), 0);
    EXPECT_EQ(ticks, 3);
    // The third tick at 100 ms intervals unloads the last form at 300 ms, and run returns. A
    // minimized form's timer keeps ticking.
    EXPECT_EQ(host().now_ms(), 300);
}

TEST_F(Forms, ScreenIsMeasuredInTwipsFromTheDisplaysResolution)
{
    struct Case {
        int width_px, dpi, width_twips;
        double twips_per_pixel;
    };
    for (Case c :
         {Case{800, 96, 12000, 15}, Case{799, 96, 11985, 15}, Case{1000, 120, 12000, 12}, Case{800, 120, 9600, 12}}) {
        host().set_screen({0, 0, c.width_px, 600});
        host().set_dpi(c.dpi);
        EXPECT_EQ(forms::Screen::width(), c.width_twips);
        EXPECT_EQ(forms::Screen::height(), 600 * 1440 / c.dpi);
        EXPECT_EQ(forms::Screen::twips_per_pixel_x(), c.twips_per_pixel);
    }
    host().set_dpi(120);
    // Points times dpi / 72: 18 * 120 / 72 = 30, 18 * 96 / 72 = 24, and 9.75 * 96 / 72 = 13.
    EXPECT_EQ(forms::points_to_pixels(18), 30);
    host().set_dpi(96);
    EXPECT_EQ(forms::points_to_pixels(18), 24);
    EXPECT_EQ(forms::points_to_pixels(9.75), 13);
}

TEST(FormsEnd, EndClosesEveryFormWithoutEventsAndExitsTheProcess)
{
    auto run = [] {
        win32::testing::HeadlessSession session;
        // These are statics so that the captureless function passed to atexit can read them.
        static HWND windows[2];
        static bool event_ran = false;
        Form main{MainDef()}, dialog{DialogDef()};
        for (Form* f : {&main, &dialog}) {
            f->on_unload([] { event_ran = true; });
            f->on_deactivate([] { event_ran = true; });
            f->on_activate([] { event_ran = true; });
        }
        main.show();
        dialog.show();
        windows[0] = main.hwnd();
        windows[1] = dialog.hwnd();
        // The flag is reset after showing, since showing runs Activate. Only events during end
        // count.
        event_ran = false;
        std::atexit([] {
            // std::exit runs this handler. Exit code 3 means a window outlived end, 4 means an
            // event ran, and 0 means end worked.
            if (IsWindow(windows[0]) || IsWindow(windows[1])) std::_Exit(3);
            if (event_ran) std::_Exit(4);
        });
        forms::end(0);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST(FormsEnd, AQuitRequestDuringAModalWaitEndsTheProgram)
{
    auto run = [] {
        win32::testing::HeadlessSession session;
        Form main{MainDef()}, dialog{DialogDef()};
        main.show();
        // The host is asked to end (SIGTERM) while the dialog waits.
        session.host().when_idle([&] {
            host::Event quit;
            quit.type = host::EventType::Quit;
            session.host().push(quit);
        });
        dialog.show_modal();
        std::_Exit(1); // not reached
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

} // namespace
