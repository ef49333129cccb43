// The 20-minute clock: its two captions are the only record of the time left, counted
// down one second per tick of Timer1.
#include "halvik/flow/stopl.h"
#include "halvik/items/text_number.h"

#include <string>

namespace halvik {

void Stopl::CountdownTick()
{
    forms::Label& minutes = stopl.label("minuty");
    forms::Label& seconds = stopl.label("sekundy");
    int s = LeadingNumber(seconds.caption()) - 1;
    // Two characters: "00" to "09" for 0 to 9, and "0-" for -1, which wraps.
    std::string secondsText = s <= 9 ? "0" + std::to_string(s).substr(0, 1) : std::to_string(s);
    int m = LeadingNumber(minutes.caption());
    if (secondsText == "0-") {
        secondsText = "59";
        m -= 1;
    }
    seconds.set_caption(secondsText);
    minutes.set_caption(std::to_string(m));
    if (m != -1) return;

    // The time is up.
    minutes.set_caption("0");
    seconds.set_caption("00");
    stopl.timer("Timer1").set_interval(0);
    // Recorded now: the answers can no longer change, and the time-up dialog may stay open.
    if (record) record->Finish(RecordStatus::TimeOut);
    dialogs.CloseResultsQuestion();
    dialogs.TellTimeUp();
    FinishTest();
}

} // namespace halvik
