#pragma once
// The whole program on the headless host: Main on a screen of the test's size, then keys,
// clicks and the virtual clock.
#include "halvik/flow/program.h"

#include "platform/forms/tests/forms_testing.h"

#include <filesystem>
#include <memory>
#include <string>

namespace halvik::testing {

class FlowTest : public formstest::FormsTest {
public:
    std::unique_ptr<Program> program;

    void Start(int width = 1024, int height = 768, int dpi = 96)
    {
        host().set_screen({0, 0, width, height});
        host().set_work_area({0, 0, width, height});
        host().set_dpi(dpi);
        program = std::make_unique<Program>();
        program->Main();
        formstest::PumpUntilIdle();
    }
    Stopl& test() { return program->stopl; }
    forms::Form& stopl() { return program->stopl.stopl; }
    RunState& state() { return program->stopl.state; }
    Dialogs& dialogs() { return program->stopl.dialogs; }

    // Types into the focused control, then Enter.
    void TypeAndEnter(const char* text)
    {
        win32::testing::TypeText(text);
        win32::testing::PressKey(VK_RETURN);
        formstest::PumpUntilIdle();
    }
    // Starts the test with an age of 25.
    void StartTest()
    {
        Start();
        TypeAndEnter("25");
    }
    void ClickEntry(int entry) { win32::testing::Click(stopl().hwnd(), 650 + 30, 266 + 17 * (entry - 1) + 8); }
    void ClickButton(const char* name)
    {
        forms::PictureButton& b = stopl().picture_button(name);
        win32::testing::Click(stopl().hwnd(), b.left() + 16, b.top() + 12);
    }
    std::string caption(const char* label, int index = forms::kNoIndex)
    {
        return stopl().label(label, index).caption();
    }
    std::string clock() { return caption("minuty") + ":" + caption("sekundy"); }
    // The boxes with the focus, by name ("" for none of the form's controls).
    std::string focused()
    {
        forms::Control* c = stopl().active_control();
        return c ? c->name() : "";
    }
    // The first entries of the list as "top-bottom", e.g. "1-8".
    std::string listShows() { return caption("vycet", 1) + "-" + caption("vycet", 8); }
    // The bold, framed entries' captions, e.g. "9".
    std::string boldEntries()
    {
        std::string out;
        for (forms::Label* e : stopl().array<forms::Label>("vycet"))
            if (e->font_bold() && e->border()) out += (out.empty() ? "" : ",") + e->caption();
        return out;
    }
    std::string redEntries()
    {
        std::string out;
        for (forms::Label* e : stopl().array<forms::Label>("vycet"))
            if (e->back_color() == forms::rgb(255, 0, 0)) out += (out.empty() ? "" : ",") + e->caption();
        return out;
    }
    std::string savePng(const char* name)
    {
        std::filesystem::create_directories(TEST_OUTPUT_DIR);
        std::string path = std::string(TEST_OUTPUT_DIR) + "/" + name;
        win32::testing::SavePng(stopl().hwnd(), path, false);
        return path;
    }
};

} // namespace halvik::testing
