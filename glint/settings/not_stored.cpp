/*
 * Builds the warning text from a lead that names what failed and a reason for the status, and
 * shows it in a warning box. Reason words folder problems by whether settings or scores were
 * involved, and sends the keeper's protocol statuses to one shared refusal. TellSettingsNotSaved
 * keeps a session flag, so settings failures are told once per run.
 */
#include "settings/not_stored.h"

#include "settings/session.h"

namespace {

const char* Reason(StoredThing what, StoreStatus why)
{
    const bool settings = what == StoredThing::Settings;
    switch (why) {
    // Ok gives an empty reason, so the text ends with the lead's colon and space.
    case StoreStatus::Ok: return "";
    case StoreStatus::DiskFull: return "the disk is full.";
    case StoreStatus::ReadOnly:
        return settings ? "the settings folder is read-only." : "the score folder is read-only.";
    case StoreStatus::NoStore: return settings ? "the settings folder is missing." : "the score folder is missing.";
    case StoreStatus::Unreadable: return "the stored table cannot be read.";
    case StoreStatus::Failed: return "the disk could not be written.";
    case StoreStatus::BadName: return "the name has characters that cannot be stored.";
    case StoreStatus::NoAnswer: return "the score keeper did not answer.";
    // These statuses leave the switch for the shared answer below, as does any value the switch
    // does not list.
    case StoreStatus::BadRequest:
    case StoreStatus::BadMode:
    case StoreStatus::BadScore:
    case StoreStatus::Truncated:
    case StoreStatus::Oversized: break;
    }
    return "the score keeper refused it.";
}

} // namespace

std::string NotStoredText(StoredThing what, StoreStatus why)
{
    // Any value other than Result or Settings gets the clearing lead.
    const char* lead = what == StoredThing::Result     ? "Your result could not be saved: "
                       : what == StoredThing::Settings ? "Your settings could not be saved: "
                                                       : "The scores could not be cleared: ";
    return std::string(lead) + Reason(what, why);
}

void TellNotStored(HWND owner, StoredThing what, StoreStatus why)
{
    MessageBoxA(owner, NotStoredText(what, why).c_str(), "Prism Stacks", MB_ICONWARNING | MB_OK);
}

void TellSettingsNotSaved(Session& s, HWND owner, StoreStatus why)
{
    // The flag is never reset here, so only the first failure's reason is shown.
    if (s.settingsNotSavedTold) return;
    s.settingsNotSavedTold = true;
    TellNotStored(owner, StoredThing::Settings, why);
}
