#pragma once
// Dialog 107, "Game Settings": the five numeric settings on scroll bars, sound and
// preview on check boxes.
#include <windows.h>

INT_PTR CALLBACK SettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// WM_HSCROLL: bar is the scroll bar, code the low word of wParam, thumb its high word
// read as a signed number.
void OnSettingsScroll(HWND dialog, HWND bar, int code, int thumb);

// The text of the "Settings saved" message for these values.
void FormatSavedSettings(char* buffer, int size, int width, int height, int colorCount, int columnLength,
                         int criticalMass, int sound, int showNext);
