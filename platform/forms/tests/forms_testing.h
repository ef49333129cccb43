#pragma once
// The forms runtime's tests: a fresh headless session per test, message pumps that do
// what the runtime's own loops do, and an event log that handlers write to.
#include "forms/forms.h"
#include "win32/user/testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace formstest {

class FormsTest : public ::testing::Test {
protected:
    host::HeadlessHost& host() { return session_.host(); }
    // What the handlers of a test noted, in order.
    std::vector<std::string> log;
    auto note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }

private:
    win32::testing::HeadlessSession session_;
};

// Dispatches everything due now, with the runtime's key handling (shortcuts, Tab).
void PumpUntilIdle();
// The same for `ms` of virtual time, timers included.
void PumpFor(host::Millis ms);

// The form's client pixel at (x, y), 0x00RRGGBB.
gfx::Pixel Pixel(forms::Form& form, int x, int y);

} // namespace formstest
