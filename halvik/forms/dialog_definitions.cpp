// The small dialogs: the screen error and the four of the test flow. They share one frame:
// a fixed dialog border with the caption, no minimise or maximise button, no taskbar
// entry, and no control box except on the time-up notice; centred messages in bold
// Times New Roman.
#include "halvik/forms/definitions.h"

#include "halvik_art.h"

namespace halvik {

using namespace forms;

namespace {

FormDef DialogFrame(const char* name, const char* caption, int client_width, int client_height)
{
    return FormDef{.name = name,
                   .caption = caption,
                   .border_style = BorderStyle::FixedDialog,
                   .control_box = false,
                   .show_in_taskbar = false,
                   .icon = Picture::of(halvik_art::icon),
                   .scale_mode = ScaleMode::Pixels,
                   .client_width = client_width,
                   .client_height = client_height};
}

LabelDef Message(const char* name, Place place, const char* caption, double points)
{
    return LabelDef{.name = name,
                    .place = place,
                    .caption = caption,
                    .alignment = Alignment::Center,
                    .font = Font{"Times New Roman", points, true}};
}

CommandButtonDef Button(const char* name, Place place, const char* caption)
{
    return CommandButtonDef{.name = name, .place = place, .caption = caption};
}

FormDef YesNo(const char* name, const char* question)
{
    FormDef def = DialogFrame(name, "Dr. Kvelo", 359, 115);
    def.controls = {Message("Label1", {8, 16, 345, 25}, question, 12), Button("Command1", {112, 72, 65, 25}, "Ano"),
                    Button("Command2", {184, 72, 65, 25}, "Ne")};
    return def;
}

} // namespace

FormDef FrmrozliseniDefinition()
{
    FormDef def = DialogFrame("frmrozliseni", "Chyba", 379, 143);
    def.controls = {
        Message("Label1", {8, 16, 361, 25}, "Bohužel tento program funguje jen v rozlišení 800x600 a vyšším!", 9.75),
        Message("Label2", {32, 48, 313, 17}, "Po stisknutí  tlačítka \"ok\" ukončíte program.", 9.75),
        Button("Command1", {149, 96, 65, 25}, "Ok"),
    };
    return def;
}

FormDef ZadejvekDefinition()
{
    FormDef def = DialogFrame("zadejvek", "Dr. Kvelo", 359, 143);
    def.controls = {
        Message("Label1", {8, 16, 345, 25}, "Nejdříve musíte zadat svůj věk", 12),
        Message("Label2", {24, 48, 313, 17}, "Po stisknutí  tlačítka \"ok\" se vrátíte zpět.", 9.75),
        CommandButtonDef{
            .name = "Command1", .place = {149, 96, 65, 25}, .caption = "Ok", .font = Font{"MS Sans Serif", 8.25}},
    };
    return def;
}

FormDef OvereniDefinition()
{
    FormDef def = YesNo("overeni", "Opravdu již chcete zobrazit vaše výsledky?");
    def.movable = false;
    return def;
}

FormDef OpravduskoncitDefinition() { return YesNo("opravduskoncit", "Opravdu chcete skončit?"); }

FormDef UpozorneniDefinition()
{
    FormDef def = DialogFrame("upozorneni", "Dr. Kvelo", 361, 114);
    def.control_box = true; // its close button closes it like "Ok"
    def.icon = {};
    def.controls = {Message("Label1", {8, 16, 345, 25}, "Bohužel vám vypršel čas!", 12),
                    Button("Command1", {149, 72, 65, 25}, "Ok")};
    return def;
}

} // namespace halvik
