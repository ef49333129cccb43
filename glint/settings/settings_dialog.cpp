#include "settings/settings_dialog.h"

#include "engine/game_state.h"
#include "presentation/layout.h"
#include "presentation/window_view.h"
#include "resources/resource_ids.h"
#include "settings/game_mode.h"
#include "settings/menu_commands.h"
#include "settings/score_store.h"
#include "settings/settings_store.h"

#include <algorithm>
#include <cstdio>

namespace {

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

constexpr int kPageStep = 10;

// What the dialog opened with; "OK" restarts the game when a number differs from it.
GameSettingsRecord snapshot;

void ShowOnBar(HWND dialog, const SettingBar& b, int value)
{
    SetScrollPos(GetDlgItem(dialog, b.bar), SB_CTL, value, TRUE);
    SetDlgItemInt(dialog, b.label, UINT(value), FALSE);
}

// The five numbers of the bars into GameSettings.
void TakeBars(HWND dialog)
{
    for (const SettingBar& b : kBars)
        GameSettings.*b.field = GetScrollPos(GetDlgItem(dialog, b.bar), SB_CTL);
}

// Sound and preview of the check boxes into the game object and GameSettings, and the menu ticks.
void TakeChecks(HWND dialog)
{
    const int sound = IsDlgButtonChecked(dialog, IDC_SOUND) == BST_CHECKED ? 1 : 0;
    const int showNext = IsDlgButtonChecked(dialog, IDC_SHOWNEXT) == BST_CHECKED ? 1 : 0;
    game->sound = GameSettings.sound = sound;
    game->showNext = GameSettings.showNext = showNext;
    TickSoundAndNext(gameView->hwndMain);
}

bool NumbersDiffer(const GameSettingsRecord& a, const GameSettingsRecord& b)
{
    return a.width != b.width || a.height != b.height || a.colorCount != b.colorCount ||
           a.criticalMass != b.criticalMass || a.columnLength != b.columnLength;
}

void OnInitDialog(HWND dialog)
{
    snapshot = GameSettings;
    for (const SettingBar& b : kBars) {
        SetScrollRange(GetDlgItem(dialog, b.bar), SB_CTL, b.low, b.high, FALSE);
        ShowOnBar(dialog, b, GameSettings.*b.field);
    }
    // From the game object: the menu's toggles since the last save show here.
    CheckDlgButton(dialog, IDC_SHOWNEXT, game->showNext ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_SOUND, game->sound ? BST_CHECKED : BST_UNCHECKED);
}

void OnOk(HWND dialog)
{
    TakeChecks(dialog);
    TakeBars(dialog);
    if (NumbersDiffer(GameSettings, snapshot)) {
        LayoutWindows();
        StartNewGame();
    }
    EndDialog(dialog, IDOK);
}

void OnClassicGame(HWND dialog)
{
    for (const SettingBar& b : kBars)
        ShowOnBar(dialog, b, kDefaultGameSettings.*b.field);
    CheckDlgButton(dialog, IDC_SHOWNEXT, BST_CHECKED);
    CheckDlgButton(dialog, IDC_SOUND, BST_CHECKED);
}

void OnSaveDefaults(HWND dialog)
{
    TakeBars(dialog);
    TakeChecks(dialog);
    SaveSettings();
    const GameSettingsRecord& s = GameSettings;
    char text[512];
    FormatSavedSettings(text, sizeof text, s.width, s.height, s.colorCount, s.columnLength, s.criticalMass, s.sound,
                        s.showNext);
    MessageBoxA(dialog, text, "Settings saved", MB_ICONINFORMATION | MB_OK);
}

void OnClearScores(HWND dialog)
{
    const int answer = MessageBoxA(dialog, "This button does destroy all your scores forever\n\nAre you sure?",
                                   "Excuse me...", MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING);
    if (answer != IDYES)
        return;
    ClearScores();
    StartNewGame();
    EndDialog(dialog, IDC_CLEARSCORES);
}

void OnSettingsCommand(HWND dialog, int id)
{
    switch (id) {
    case IDOK:
        OnOk(dialog);
        break;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        break;
    case IDC_CLASSIC:
        OnClassicGame(dialog);
        break;
    case IDC_SAVEDEFAULTS:
        OnSaveDefaults(dialog);
        break;
    case IDC_CLEARSCORES:
        OnClearScores(dialog);
        break;
    default:
        break; // the check boxes tick themselves
    }
}

} // namespace

void FormatSavedSettings(char* buffer, int size, int width, int height, int colorCount, int columnLength,
                         int criticalMass, int sound, int showNext)
{
    std::snprintf(buffer, std::size_t(size),
                  "New default settings were saved successfully\n\nWidth:        \t%d\t\t\nHeight:       \t%d\n"
                  "Colors:       \t%d\nBlock Size:   \t%d\t\t\nCritical Mass:\t%d\nSound:        \t%s\n"
                  "Next Block:   \t%s",
                  width, height, colorCount, columnLength, criticalMass, sound ? "On" : "Off",
                  showNext ? "On" : "Off");
}

void OnSettingsScroll(HWND dialog, HWND bar, int code, int thumb)
{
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
    case WM_INITDIALOG:
        OnInitDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        OnSettingsCommand(dialog, LOWORD(wParam));
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_HSCROLL:
        OnSettingsScroll(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam), short(HIWORD(wParam)));
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    default:
        return FALSE;
    }
}
