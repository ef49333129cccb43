#include "win32/controls/clipboard.h"

#include "host/host.h"

namespace win32::controls {

namespace {

// Without a host (no window has been made yet) the text stays in the process.
std::string& slot()
{
    static std::string text;
    return text;
}

} // namespace

void SetClipboardText(std::string text)
{
    if (host::installed())
        host::current().set_clipboard_text(text);
    else
        slot() = std::move(text);
}

std::string ClipboardText() { return host::installed() ? host::current().clipboard_text() : slot(); }

} // namespace win32::controls
