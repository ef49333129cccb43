/*
 * Runs the Game Settings dialog on the session kept at WM_INITDIALOG. Opening snapshots the
 * settings record and sets each bar from kBars. Scroll messages move a bar and its number label,
 * and commands read the controls back into the session. OK copies the check boxes and bars into
 * the record, and it lays out the windows and starts a new game only when a numeric setting
 * differs from the snapshot. Save defaults stores the values and reports the result. Clear scores,
 * once confirmed, clears the scores and starts a new game. kBars ties each bar to its label, its
 * record field and its range.
 */
#include "settings/settings_dialog.h"

#include "presentation/layout.h"
#include "resources/resource_ids.h"
#include "settings/dialog_session.h"
#include "settings/menu_commands.h"
#include "settings/not_stored.h"
#include "settings/score_store.h"
#include "settings/session.h"
#include "stores/settings_store.h"

#include <algorithm>
#include <cstdio>

namespace {

// Control ids of a scroll bar and its number label, the GameSettingsRecord member it edits through
// a member pointer, and its inclusive range as given to SetScrollRange.
struct SettingBar {
    int bar;
    int label;
    std::int32_t GameSettingsRecord::*field;
    int low;
    int high;
};

// In the order they are set up; "Weight" is the column length.
constexpr SettingBar kBars[] = {
    {IDC_HEIGHT_BAR, IDC_HEIGHT_LABEL, &GameSettingsRecord::height, 5, 30},
    {IDC_WIDTH_BAR, IDC_WIDTH_LABEL, &GameSettingsRecord::width, 3, 20},
    {IDC_WEIGHT_BAR, IDC_WEIGHT_LABEL, &GameSettingsRecord::columnLength, 1, 4},
    {IDC_COLORS_BAR, IDC_COLORS_LABEL, &GameSettingsRecord::colorCount, 3, 12},
    {IDC_MASS_BAR, IDC_MASS_LABEL, &GameSettingsRecord::criticalMass, 3, 6},
};

// A page click moves ten positions, and OnSettingsScroll clamps the result. For example, width at
// 15 with page right gives 25, which is clamped to 20.
constexpr int kPageStep = 10;

// Writes the same value to the thumb and the label, so the two never disagree.
void ShowOnBar(HWND dialog, const SettingBar& b, int value)
{
    SetScrollPos(GetDlgItem(dialog, b.bar), SB_CTL, value, TRUE);
    SetDlgItemInt(dialog, b.label, UINT(value), FALSE);
}

// The five numbers of the bars into the settings record.
void TakeBars(Session& s, HWND dialog)
{
    // The positions are already within range, because SetScrollRange set the range and every
    // scroll step is clamped.
    for (const SettingBar& b : kBars) s.gameSettings.*b.field = GetScrollPos(GetDlgItem(dialog, b.bar), SB_CTL);
}

// Sound and preview of the check boxes into the game object and the settings record, and the menu ticks.
void TakeChecks(Session& s, HWND dialog)
{
    const int sound = IsDlgButtonChecked(dialog, IDC_SOUND) == BST_CHECKED ? 1 : 0;
    const int showNext = IsDlgButtonChecked(dialog, IDC_SHOWNEXT) == BST_CHECKED ? 1 : 0;
    // Both the game object and the record get the value, so the running game and a later save
    // agree.
    s.game->sound = s.gameSettings.sound = sound;
    s.game->showNext = s.gameSettings.showNext = showNext;
    TickSoundAndNext(s);
}

// Only the five bar values are compared. Changing sound or preview alone never restarts the game.
bool NumbersDiffer(const GameSettingsRecord& a, const GameSettingsRecord& b)
{
    return a.width != b.width || a.height != b.height || a.colorCount != b.colorCount ||
           a.criticalMass != b.criticalMass || a.columnLength != b.columnLength;
}

// Remembers what the dialog opened with: "OK" restarts the game when a number differs from it.
void OnInitDialog(Session& s, HWND dialog)
{
    // Taken before any control changes. Save defaults does not refresh it, so OK still compares
    // against what the dialog opened with.
    s.dialogSnapshot = s.gameSettings;
    for (const SettingBar& b : kBars) {
        SetScrollRange(GetDlgItem(dialog, b.bar), SB_CTL, b.low, b.high, FALSE);
        ShowOnBar(dialog, b, s.gameSettings.*b.field);
    }
    // From the game object: the menu's toggles since the last save show here.
    CheckDlgButton(dialog, IDC_SHOWNEXT, s.game->showNext ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_SOUND, s.game->sound ? BST_CHECKED : BST_UNCHECKED);
}

void OnOk(Session& s, HWND dialog)
{
    // Nothing from the controls reaches the record before this point, so Cancel leaves
    // gameSettings as it was.
    TakeChecks(s, dialog);
    TakeBars(s, dialog);
    if (NumbersDiffer(s.gameSettings, s.dialogSnapshot)) {
        // The windows are laid out for the new numbers before the new game starts.
        LayoutWindows(*s.game, *s.view, s.gameSettings);
        StartNewGame(s);
    }
    EndDialog(dialog, IDOK);
}

void OnClassicGame(HWND dialog)
{
    // Changes only the controls. The record changes only when OK or Save defaults reads them back.
    for (const SettingBar& b : kBars) ShowOnBar(dialog, b, kDefaultGameSettings.*b.field);
    CheckDlgButton(dialog, IDC_SHOWNEXT, BST_CHECKED);
    CheckDlgButton(dialog, IDC_SOUND, BST_CHECKED);
}

void OnSaveDefaults(Session& s, HWND dialog)
{
    // This writes into the session's record even if the dialog is later cancelled, but it never
    // restarts the game.
    TakeBars(s, dialog);
    TakeChecks(s, dialog);
    if (const StoreStatus saved = SaveSettings(s.gameSettings); saved != StoreStatus::Ok) {
        TellSettingsNotSaved(s, dialog, saved); // never the confirmation of what did not happen
        return;
    }
    const GameSettingsRecord& g = s.gameSettings;
    // snprintf truncates any text longer than 512 bytes.
    char text[512];
    FormatSavedSettings(text, sizeof text, g.width, g.height, g.colorCount, g.columnLength, g.criticalMass, g.sound,
                        g.showNext);
    MessageBoxA(dialog, text, "Settings saved", MB_ICONINFORMATION | MB_OK);
}

void OnClearScores(Session& s, HWND dialog)
{
    // MB_DEFBUTTON2 makes No the default, so pressing Enter does not clear the scores.
    const int answer = MessageBoxA(dialog, "This button does destroy all your scores forever\n\nAre you sure?",
                                   "Excuse me...", MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING);
    if (answer != IDYES) return;
    // A failed clear is reported, yet the new game still starts and the dialog still closes with
    // IDC_CLEARSCORES.
    if (const StoreStatus cleared = ClearScores(); cleared != StoreStatus::Ok)
        TellNotStored(dialog, StoredThing::ClearedScores, cleared);
    StartNewGame(s);
    EndDialog(dialog, IDC_CLEARSCORES);
}

void OnSettingsCommand(Session& s, HWND dialog, int id)
{
    switch (id) {
    case IDOK: OnOk(s, dialog); break;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
    case IDC_CLASSIC: OnClassicGame(dialog); break;
    case IDC_SAVEDEFAULTS: OnSaveDefaults(s, dialog); break;
    case IDC_CLEARSCORES: OnClearScores(s, dialog); break;
    default: break; // the check boxes tick themselves
    }
}

} // namespace

void FormatSavedSettings(char* buffer, int size, int width, int height, int colorCount, int columnLength,
                         int criticalMass, int sound, int showNext)
{
    // A nonzero sound or showNext prints On, and zero prints Off.
    std::snprintf(buffer, std::size_t(size),
                  "New default settings were saved successfully\n\nWidth:        \t%d\t\t\nHeight:       \t%d\n"
                  "Colors:       \t%d\nBlock Size:   \t%d\t\t\nCritical Mass:\t%d\nSound:        \t%s\n"
                  "Next Block:   \t%s",
                  width, height, colorCount, columnLength, criticalMass, sound ? "On" : "Off", showNext ? "On" : "Off");
}

void OnSettingsScroll(HWND dialog, HWND bar, int code, int thumb)
{
    // The new position is worked out from the bar's current one and clamped to that bar's own
    // range. For example, colors at 12 with line right gives 13, which becomes 12.
    int p = GetScrollPos(bar, SB_CTL);
    int low = 0, high = 0;
    GetScrollRange(bar, SB_CTL, &low, &high);
    switch (code) {
    case SB_LINELEFT: p -= 1; break;
    case SB_LINERIGHT: p += 1; break;
    case SB_PAGELEFT: p -= kPageStep; break;
    case SB_PAGERIGHT: p += kPageStep; break;
    case SB_THUMBTRACK: p = thumb; break;
    case SB_LEFT: p = low; break;
    case SB_RIGHT: p = high; break;
    default: break; // SB_THUMBPOSITION, SB_ENDSCROLL
    }
    p = std::clamp(p, low, high);
    SetScrollPos(bar, SB_CTL, p, TRUE);
    // The number label is the tab stop just before its bar.
    HWND label = GetNextDlgTabItem(dialog, bar, TRUE);
    SetDlgItemInt(dialog, GetDlgCtrlID(label), UINT(p), FALSE);
}

INT_PTR CALLBACK SettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // KeepSession stores the session passed in lParam, and later messages fetch it with SessionOf.
    // Returning TRUE leaves focus to the default control.
    case WM_INITDIALOG: OnInitDialog(KeepSession(dialog, lParam), dialog); return TRUE;
    case WM_COMMAND:
        OnSettingsCommand(SessionOf(dialog), dialog, LOWORD(wParam));
        // Returning TRUE with a zero result marks the message as handled.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_HSCROLL:
        OnSettingsScroll(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam), short(HIWORD(wParam)));
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    default: return FALSE;
    }
}
