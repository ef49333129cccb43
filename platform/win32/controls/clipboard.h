#pragma once
// The clipboard of the edit boxes: within this process only (the hosts offer no
// system clipboard). UTF-8 text.
#include <string>

namespace win32::controls {

void SetClipboardText(std::string text);
const std::string& ClipboardText();

} // namespace win32::controls
