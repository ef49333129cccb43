// The calls that reach a dialog's controls by their ids.
#include "win32/dialogs/dialog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// Signed values print as the int with the same bits: 4294967295 gives "-1". The 16 characters hold
// the longest case, "-2147483648".
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed)
{
    char text[16];
    if (is_signed)
        std::snprintf(text, sizeof text, "%d", int(value));
    else
        std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemTextA(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed)
{
    if (translated) *translated = FALSE;
    // Only the first 63 characters are read; longer text is cut before parsing.
    char text[64] = {};
    HWND item = GetDlgItem(dialog, id);
    if (!item) return 0;
    GetWindowTextA(item, text, sizeof text);
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '-' && is_signed) {
        negative = true;
        ++p;
    }
    // After the blanks and an optional '-' (signed only), a digit must follow, so "" and "+5" both
    // give 0.
    if (*p < '0' || *p > '9') return 0;
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(p, &end, 10);
    while (*end == ' ' || *end == '\t') ++end;
    // Trailing blanks are allowed and anything else fails: "12a" gives 0 with translated FALSE.
    if (*end || errno == ERANGE) return 0;
    // Out of range for the kind asked for: not translated.
    if (is_signed ? v > (negative ? 2147483648ull : 2147483647ull) : v > 4294967295ull) return 0;
    if (translated) *translated = TRUE;
    // Negating as unsigned gives the two's-complement bits: "-5" yields 4294967291, which is -5
    // read as an int.
    return negative ? UINT(0u - UINT(v)) : UINT(v);
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? BOOL(SendMessageA(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""))) : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size)
{
    // The buffer is emptied first, so a missing control still leaves an empty string.
    if (buffer && size > 0) buffer[0] = 0;
    HWND item = GetDlgItem(dialog, id);
    if (!item || !buffer || size <= 0) return 0;
    return UINT(SendMessageA(item, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(buffer)));
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wparam, LPARAM lparam)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessageA(item, msg, wparam, lparam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? UINT(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

// Every id from first to last is set and missing ones are skipped. A check_id outside the range
// leaves them all unchecked, and the result is TRUE regardless.
BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id)
{
    for (int id = first_id; id <= last_id; ++id)
        if (HWND item = GetDlgItem(dialog, id)) SendMessageA(item, BM_SETCHECK, id == check_id, 0);
    return TRUE;
}
