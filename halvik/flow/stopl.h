#pragma once
// The main test form with the test flow: its load and activation steps, the binding of
// its events, moving between items, the age entry, the countdown, the results and the
// quit, with their dialogs.
#include "halvik/flow/dialogs.h"
#include "halvik/flow/main_form.h"

namespace halvik {

class Stopl : public MainForm {
public:
    Stopl();

    // One item back or forward; nothing before item 1, after item 15 or outside the test.
    void PreviousItem();
    void NextItem() override;
    // A click on the list entry `vycet(entry)`: straight to the item it shows.
    void ListMove(std::int16_t entry);
    // The list from the scroll bar's value: numbers, answered items red, the current bold.
    void RefreshItemList();
    // The current item's entry bold and framed, the list moved to show it when it does not.
    void HighlightCurrentItem();
    // Hides the layout of the current item.
    void HideCurrentLayout();

    // KeyPress of the age box: at most two characters, digits, "/" and ":".
    void FilterAgeKey(int& keyAscii);
    // KeyDown of the age box: Enter starts the test.
    void AgeKeyDown(int keyCode);
    void StartTest();
    // One tick of the 20-minute clock; the 1201st ends the test.
    void CountdownTick();
    void RequestResults();
    void FinishTest();
    void RequestQuit();

    Dialogs dialogs;

private:
    void Load();
    void Activate();
    void SetPreviousEnabled(bool enabled);
    void SetNextEnabled(bool enabled);
    void FocusBox(const char* name);
    void ShowPosition();
};

} // namespace halvik
