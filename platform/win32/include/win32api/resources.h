#pragma once
// The program's own resources (menus, accelerators, dialogs, bitmaps, icons, raw data),
// compiled into the program: see win32api/resource_script.h for how a program lists them.
#include "win32api/base.h"

#define RT_CURSOR MAKEINTRESOURCEA(1)
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_MENU MAKEINTRESOURCEA(4)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_ACCELERATOR MAKEINTRESOURCEA(9)
#define RT_RCDATA MAKEINTRESOURCEA(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCEA(12)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)

// Standard icons and cursors (LoadIconA / LoadCursorA with a NULL instance).
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
#define IDI_HAND MAKEINTRESOURCEA(32513)
#define IDI_QUESTION MAKEINTRESOURCEA(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEA(32515)
#define IDI_ASTERISK MAKEINTRESOURCEA(32516)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)

// Names and types are numbers (MAKEINTRESOURCEA, or "#126") or strings compared without
// regard to ASCII case ("WAVE"). The module handle is not examined: a process has one program.
HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType);
HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo);
// Raw resources (such as "WAVE") give their bytes. Menus, accelerator tables and dialogs give
// their win32::rc template object, bitmaps a gfx::Surface, icons a std::vector<win32::rc::IconImage>.
LPVOID WINAPI LockResource(HGLOBAL hResData);
// The byte count of raw resources; the size of the object LockResource gives for the others.
DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo);
// Resources live as long as the program: releasing them does nothing.
BOOL WINAPI FreeResource(HGLOBAL hResData);
inline BOOL UnlockResource(HGLOBAL) { return FALSE; }

// A new bitmap of the program's BITMAP resource (delete it with DeleteObject).
HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName);
// Icons and cursors are shared: every load of one name gives the same handle.
// hInstance NULL: the standard ones (IDI_APPLICATION, IDI_INFORMATION, IDI_WARNING,
// IDI_ERROR, IDI_QUESTION; IDC_ARROW, IDC_IBEAM); otherwise the program's ICON resources.
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName);
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName);
// A new accelerator table of the program's ACCELERATORS resource.
HACCEL WINAPI LoadAcceleratorsA(HINSTANCE hInstance, LPCSTR lpTableName);
