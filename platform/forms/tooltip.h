#pragma once
// The program's one tooltip: a small window in the system's info colours below the
// pointer, made when shown and closed when hidden. It never takes the focus.
#include <windows.h>

#include <string_view>

namespace forms {

// Shows `text` for the window `tool` (replacing any tooltip shown before).
void show_tooltip(HWND tool, std::string_view text);
// Hides the tooltip if it is shown for `tool` (nullptr: whatever it is shown for).
void hide_tooltip(HWND tool = nullptr);
// The tooltip window while one is shown.
HWND tooltip_window();

} // namespace forms
