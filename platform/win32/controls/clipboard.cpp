#include "win32/controls/clipboard.h"

namespace win32::controls {

namespace {

std::string& Slot()
{
    static std::string text;
    return text;
}

} // namespace

void SetClipboardText(std::string text) { Slot() = std::move(text); }
const std::string& ClipboardText() { return Slot(); }

} // namespace win32::controls
