#pragma once
// The clipboard of the edit boxes: the desktop's, through the host, so that text moves to
// and from other programs. UTF-8 text.
#include <string>

namespace win32::controls {

void SetClipboardText(std::string text);
// "" when the clipboard holds no text.
std::string ClipboardText();

} // namespace win32::controls
