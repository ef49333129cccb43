#pragma once
// A timer: the Timer event every `interval` milliseconds while it is enabled and its form
// is loaded; an interval of 0 stops it. Setting the interval starts a new period. Its
// ticks are window timers of the form, so they arrive in every message loop, modal
// waits included.
#include "forms/control.h"

namespace forms {

class Timer {
public:
    Timer(Form& form, const TimerDef& def, UINT_PTR id) : form_(&form), def_(def), id_(id) { reset(); }

    const std::string& name() const { return def_.name; }
    int index() const { return def_.index; }

    int interval();
    void set_interval(int ms);
    bool enabled();
    void set_enabled(bool enabled);

    void on_timer(Handler handler) { on_timer_ = std::move(handler); }

    // ---- The form's side ------------------------------------------------------------------
    void reset();
    void attach() { apply(); }
    UINT_PTR id() const { return id_; }
    void tick() { raise(on_timer_); }

private:
    void apply();

    Form* form_;
    TimerDef def_;
    UINT_PTR id_;
    int interval_ = 0;
    bool enabled_ = true;
    Handler on_timer_;
};

} // namespace forms
