// A small program on the forms runtime and the SDL host, built from two definitions,
// standing in for the real program in end-to-end tests:
// - "Forms demo": a red answer box whose KeyPress turns Czech letters into capitals and
//   drops digits (each KeyPress and Change is printed), a label echoing the text, the
//   START picture button (tooltip " Otevře dialog ") that opens the dialog, an arrow
//   button that enables and disables it, a clock label that a 1 s timer counts up, and
//   the menu "Demo" with "Dialog" (Ctrl+D) and "Konec";
// - "Dialog demo": modal, no control box, a message and an "Ok" push button.
// At start it prints where its client area lies and one probe point of the START
// button with the colour of each of its three pictures there.
#include "forms/forms.h"
#include "halvik_art.h"
#include "sdl/sdl_host.h"

#include "win32api/layer.h"

#include <cstdio>

namespace {

using namespace forms;

constexpr Place kStart{40, 120, 73, 24};

FormDef MainDefinition()
{
    return FormDef{
        .name = "demo",
        .caption = "Forms demo",
        .back_color = rgb(0, 64, 96),
        .scale_mode = ScaleMode::Pixels,
        .font = Font{"Times New Roman", 18, true},
        .left = 1500,
        .top = 1200,
        .client_width = 360,
        .client_height = 200,
        .menus = {MenuDef{.name = "menu",
                          .caption = "Demo",
                          .items = {{.name = "dialog", .caption = "Dialog", .shortcut = ctrl('D')},
                                    {.name = "konec", .caption = "Konec"}}}},
        .controls =
            {
                LabelDef{.name = "prompt",
                         .place = {16, 18, 150, 25},
                         .caption = "Zadejte slovo:",
                         .fore_color = rgb(255, 255, 0),
                         .transparent = true,
                         .font = Font{"Times New Roman", 14.25}},
                TextBoxDef{.name = "word",
                           .place = {170, 12, 150, 33},
                           .max_length = 8,
                           .alignment = Alignment::Center,
                           .back_color = rgb(255, 0, 0)},
                LabelDef{.name = "echo",
                         .place = {16, 60, 300, 25},
                         .fore_color = rgb(255, 255, 255),
                         .transparent = true,
                         .font = Font{"Times New Roman", 12, true}},
                LabelDef{.name = "clock",
                         .place = {300, 160, 50, 25},
                         .caption = "0",
                         .alignment = Alignment::Right,
                         .back_color = rgb(255, 255, 255),
                         .border = true,
                         .font = Font{"MS Sans Serif", 9.75}},
                PictureButtonDef{.name = "start",
                                 .place = kStart,
                                 .picture = Picture::of(halvik_art::button_start_normal),
                                 .disabled_picture = Picture::of(halvik_art::button_start_disabled),
                                 .pressed_picture = Picture::of(halvik_art::button_start_pressed),
                                 .tooltip = " Otevře dialog "},
                PictureButtonDef{.name = "toggle",
                                 .place = {130, 120, 33, 24},
                                 .picture = Picture::of(halvik_art::button_right_normal),
                                 .disabled_picture = Picture::of(halvik_art::button_right_disabled),
                                 .pressed_picture = Picture::of(halvik_art::button_right_pressed),
                                 .tooltip = " Další "},
                TimerDef{.name = "Timer1", .interval = 1000},
            },
    };
}

FormDef DialogDefinition()
{
    return FormDef{
        .name = "dialog",
        .caption = "Dialog demo",
        .border_style = BorderStyle::FixedDialog,
        .control_box = false,
        .show_in_taskbar = false,
        .scale_mode = ScaleMode::Pixels,
        .client_width = 240,
        .client_height = 100,
        .controls =
            {
                LabelDef{.name = "Label1",
                         .place = {8, 16, 224, 25},
                         .caption = "Modální dialog",
                         .alignment = Alignment::Center,
                         .font = Font{"Times New Roman", 12, true}},
                CommandButtonDef{.name = "Command1", .place = {88, 60, 65, 25}, .caption = "Ok"},
            },
    };
}

// The upper-case letter of a code page 1250 letter; 0 for what the box does not take.
int Filter(int k)
{
    if (k < 13) return k;
    if (k >= 'a' && k <= 'z') return k - 32;
    if (k >= 'A' && k <= 'Z') return k;
    if (k >= 154 && k <= 158 && k != 155) return k - 16;
    if (k >= 224 && k <= 253 && k != 247) return k - 32;
    if (k >= 192 && k <= 221) return k;
    return 0;
}

std::string Hex(std::uint32_t p)
{
    char s[8];
    std::snprintf(s, sizeof s, "%06x", p & 0xFFFFFF);
    return s;
}

// A point of the START button where its three pictures differ.
void PrintProbe(Form& demo)
{
    const auto& n = halvik_art::button_start_normal;
    const auto& d = halvik_art::button_start_disabled;
    const auto& p = halvik_art::button_start_pressed;
    POINT origin{0, 0};
    ClientToScreen(demo.hwnd(), &origin);
    std::printf("client %ld %ld\n", long(origin.x), long(origin.y));
    for (int y = 4; y < kStart.height - 4; ++y)
        for (int x = 4; x < kStart.width - 4; ++x) {
            std::size_t i = std::size_t(y * n.width + x);
            if (n.pixels[i] == d.pixels[i] || n.pixels[i] == p.pixels[i] || d.pixels[i] == p.pixels[i]) continue;
            std::printf("probe %ld %ld normal %s disabled %s pressed %s\n", long(origin.x + kStart.left + x),
                        long(origin.y + kStart.top + y), Hex(n.pixels[i]).c_str(), Hex(d.pixels[i]).c_str(),
                        Hex(p.pixels[i]).c_str());
            return;
        }
}

} // namespace

int main()
{
    if (!win32::InstallLayer(sdlhost::open("forms_demo"))) return 1;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    Form demo{MainDefinition()};
    Form dialog{DialogDefinition()};
    int seconds = 0;

    TextBox& word = demo.text_box("word");
    word.on_key_press([](int& key) {
        int before = key;
        key = Filter(key);
        std::printf("KeyPress %d -> %d\n", before, key);
    });
    word.on_change([&] {
        std::printf("Change %s\n", word.text().c_str());
        demo.label("echo").set_caption(word.text());
    });
    demo.timer("Timer1").on_timer([&] {
        demo.label("clock").set_caption(std::to_string(++seconds));
        std::printf("tick %d\n", seconds);
    });
    auto open_dialog = [&] {
        std::printf("dialog open\n");
        dialog.show_modal();
        std::printf("dialog closed\n");
    };
    demo.picture_button("start").on_click(open_dialog);
    demo.menu_item("dialog").on_click(open_dialog);
    demo.picture_button("toggle").on_click([&] {
        PictureButton& start = demo.picture_button("start");
        start.set_enabled(!start.enabled());
        std::printf("start %s\n", start.enabled() ? "enabled" : "disabled");
    });
    demo.menu_item("konec").on_click([] { end(0); });
    demo.on_activate([&] { word.set_focus(); });
    dialog.on_load([&] {
        // Centred over the screen, as the program's dialogs place themselves.
        dialog.move((Screen::width() - dialog.width()) / 2, (Screen::height() - dialog.height()) / 2, dialog.width(),
                    dialog.height());
    });
    dialog.command_button("Command1").on_click([&] { dialog.unload(); });

    demo.show();
    PrintProbe(demo);
    std::printf("ready\n");
    return run();
}
