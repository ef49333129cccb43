#include "settings/controls_dialog.h"

#include "resources/resource_ids.h"
#include "stores/control_store.h"
#include "settings/dialog_session.h"
#include "settings/not_stored.h"
#include "settings/session.h"

#include <cstdlib>
#include <string>

namespace {

// The key caps, by KeyAction.
constexpr int kKeyCaps[kKeyActions] = {IDC_KEY_LEFT,  IDC_KEY_RIGHT, IDC_KEY_UP,   IDC_KEY_DOWN,
                                       IDC_KEY_ENTER, IDC_KEY_SPACE, IDC_KEY_PAUSE};
// Shown in the repeat's boxes while the desktop's repeat is chosen: a start to change from.
constexpr int kSuggestedDelay = 250, kSuggestedInterval = 50;
// The caption of the game's boxes.
constexpr char kCaption[] = "Prism Stacks";

void ShowKeys(HWND dialog, const ControlKeys& c)
{
    for (int a = 0; a < kKeyActions; ++a) SetDlgItemTextA(dialog, kKeyCaps[a], KeyName(c.keys[a]).c_str());
}

void ShowRepeat(HWND dialog, const ControlKeys& c)
{
    const bool desktop = !c.OwnRepeat();
    CheckDlgButton(dialog, IDC_REPEAT_DESKTOP, desktop ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemInt(dialog, IDC_REPEAT_DELAY, UINT(desktop ? kSuggestedDelay : c.repeatDelay), FALSE);
    SetDlgItemInt(dialog, IDC_REPEAT_INTERVAL, UINT(desktop ? kSuggestedInterval : c.repeatInterval), FALSE);
    EnableWindow(GetDlgItem(dialog, IDC_REPEAT_DELAY), !desktop);
    EnableWindow(GetDlgItem(dialog, IDC_REPEAT_INTERVAL), !desktop);
}

// Which key cap waits for its key (-1: none); while one waits the dialog holds the
// keyboard itself, so that every key comes to its procedure first.
int& Waiting(Session& s) { return s.dialogKeyWaiting; }

void StopWaiting(HWND dialog, Session& s)
{
    Waiting(s) = -1;
    ShowKeys(dialog, s.dialogControls);
}

void Refuse(HWND dialog, Session& s, const std::string& why)
{
    StopWaiting(dialog, s);
    MessageBoxA(dialog, why.c_str(), kCaption, MB_ICONWARNING | MB_OK);
}

// A key pressed while a key cap waits. A key another action holds is refused rather
// than swapped: nothing changes that the player did not point at.
void TakeKey(HWND dialog, Session& s, int vk)
{
    const auto action = KeyAction(Waiting(s));
    if (vk == VK_ESCAPE) {
        StopWaiting(dialog, s);
        return;
    }
    const std::string name = KeyName(vk);
    if (name.empty()) {
        Refuse(dialog, s,
               "That key belongs to the menus and dialogs. Choose another key for " + std::string(ActionName(action)) +
                   ".");
        return;
    }
    const std::optional<KeyAction> holder = ActionOfKey(s.dialogControls, vk);
    if (holder && *holder != action) {
        Refuse(dialog, s,
               name + " is already the key of " + ActionName(*holder) + ". Choose another key for " +
                   ActionName(action) + ", or give " + ActionName(*holder) + " another key first.");
        return;
    }
    s.dialogControls.keys[int(action)] = vk;
    StopWaiting(dialog, s);
}

// The repeat as the dialog shows it; false (and the player told) when out of range.
bool ReadRepeat(HWND dialog, ControlKeys& c)
{
    if (IsDlgButtonChecked(dialog, IDC_REPEAT_DESKTOP) == BST_CHECKED) {
        c.repeatDelay = c.repeatInterval = 0;
        return true;
    }
    BOOL delayRead = FALSE, intervalRead = FALSE;
    const UINT delay = GetDlgItemInt(dialog, IDC_REPEAT_DELAY, &delayRead, FALSE);
    const UINT interval = GetDlgItemInt(dialog, IDC_REPEAT_INTERVAL, &intervalRead, FALSE);
    if (!delayRead || !intervalRead || delay < UINT(kRepeatDelayLow) || delay > UINT(kRepeatDelayHigh) ||
        interval < UINT(kRepeatIntervalLow) || interval > UINT(kRepeatIntervalHigh)) {
        const std::string text = "A held key repeats first after " + std::to_string(kRepeatDelayLow) + " to " +
                                 std::to_string(kRepeatDelayHigh) + " ms, then every " +
                                 std::to_string(kRepeatIntervalLow) + " to " + std::to_string(kRepeatIntervalHigh) +
                                 " ms.";
        MessageBoxA(dialog, text.c_str(), kCaption, MB_ICONWARNING | MB_OK);
        return false;
    }
    c.repeatDelay = std::int32_t(delay);
    c.repeatInterval = std::int32_t(interval);
    return true;
}

void Accept(HWND dialog, Session& s)
{
    ControlKeys chosen = s.dialogControls;
    if (!ReadRepeat(dialog, chosen)) return;
    EndDialog(dialog, IDOK);
    if (chosen == s.controls) return;
    s.controls = chosen;
    ApplyControlKeys(s);
    // The keys hold for this run even when they cannot be kept for the next.
    if (StoreStatus why = SaveControlKeys(chosen); why != StoreStatus::Ok)
        TellSettingsNotSaved(s, GetWindow(dialog, GW_OWNER), why);
}

void OnCommand(HWND dialog, int id)
{
    Session& s = SessionOf(dialog);
    for (int a = 0; a < kKeyActions; ++a) {
        if (id != kKeyCaps[a]) continue;
        ShowKeys(dialog, s.dialogControls);
        Waiting(s) = a;
        SetDlgItemTextA(dialog, id, "?");
        SetFocus(dialog);
        return;
    }
    switch (id) {
    case IDOK: Accept(dialog, s); break;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
    case IDC_REPEAT_DESKTOP: {
        const bool own = IsDlgButtonChecked(dialog, IDC_REPEAT_DESKTOP) != BST_CHECKED;
        EnableWindow(GetDlgItem(dialog, IDC_REPEAT_DELAY), own);
        EnableWindow(GetDlgItem(dialog, IDC_REPEAT_INTERVAL), own);
        break;
    }
    case IDC_KEYS_DEFAULTS:
        s.dialogControls = kDefaultControlKeys;
        Waiting(s) = -1;
        ShowKeys(dialog, s.dialogControls);
        ShowRepeat(dialog, s.dialogControls);
        break;
    default: break;
    }
}

} // namespace

void ApplyControlKeys(Session& s)
{
    if (s.pauseAccelerator) DestroyAcceleratorTable(s.pauseAccelerator);
    s.pauseAccelerator = nullptr;
    // The Pause key's own table is the resource's; another key gets one made for it.
    const int pause = s.controls.KeyOf(KeyAction::Pause);
    if (pause == VK_PAUSE) return;
    ACCEL entry{FVIRTKEY | FNOINVERT, WORD(pause), WORD(IDM_PAUSE)};
    s.pauseAccelerator = CreateAcceleratorTableA(&entry, 1);
}

INT_PTR CALLBACK ControlsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        Session& s = KeepSession(dialog, lParam);
        s.dialogControls = s.controls;
        Waiting(s) = -1;
        ShowKeys(dialog, s.dialogControls);
        ShowRepeat(dialog, s.dialogControls);
        return TRUE;
    }
    // A waiting key cap keeps the keyboard on the dialog itself.
    case WM_SETFOCUS: return SessionOf(dialog).dialogKeyWaiting >= 0 ? TRUE : FALSE;
    case WM_KEYDOWN: {
        Session& s = SessionOf(dialog);
        if (Waiting(s) < 0) return FALSE;
        TakeKey(dialog, s, int(wParam));
        return TRUE;
    }
    case WM_COMMAND:
        OnCommand(dialog, LOWORD(wParam));
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    default: return FALSE;
    }
}
