/*
 * Holds a timer's interval and enabled state and mirrors them onto a window timer of the form
 * under `id_`. Each accessor loads the form first, and `apply` starts or stops the timer.
 */
#include "forms/timer.h"

#include "forms/form.h"

namespace forms {

void Timer::reset()
{
    interval_ = def_.interval;
    enabled_ = def_.enabled;
}

int Timer::interval()
{
    form_->load();
    return interval_;
}

void Timer::set_interval(int ms)
{
    form_->load();
    // Negative intervals become 0, which stops the timer.
    interval_ = ms < 0 ? 0 : ms;
    apply();
}

bool Timer::enabled()
{
    form_->load();
    return enabled_;
}

void Timer::set_enabled(bool enabled)
{
    form_->load();
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    apply();
}

void Timer::apply()
{
    // Before the form is loaded only the members change; attach applies them later.
    if (!form_->loaded()) return;
    HWND h = form_->hwnd();
    if (enabled_ && interval_ > 0)
        SetTimer(h, id_, UINT(interval_), nullptr);
    else
        KillTimer(h, id_);
}

} // namespace forms
