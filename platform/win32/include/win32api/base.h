/*
 * Maps the Win32 type names onto fixed-width standard integers, gives each handle kind its own
 * pointer type, and supplies macros that pack colours and split or join 16-bit words.
 */
#pragma once
// Basic types of the Win32-shaped API. Integers keep their 32-bit widths; message
// parameters are pointer-sized so that handles and pointers fit, as on the platform.
#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef std::uint32_t DWORD;
typedef std::uint32_t UINT;
typedef std::int32_t INT;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef short SHORT;
typedef char CHAR;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::uintptr_t DWORD_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef DWORD COLORREF; // 0x00BBGGRR
typedef WORD ATOM;
typedef LONG LSTATUS;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

typedef void* HANDLE;
typedef void* HGDIOBJ;
// Each handle points to its own incomplete struct, so passing an HPEN where an HBRUSH is wanted
// fails to compile, while any handle still converts to the void* HGDIOBJ or HANDLE.
#define DECLARE_HANDLE_TYPE(name)                                                                                      \
    struct name##__;                                                                                                   \
    typedef struct name##__* name
DECLARE_HANDLE_TYPE(HWND);
DECLARE_HANDLE_TYPE(HINSTANCE);
DECLARE_HANDLE_TYPE(HDC);
DECLARE_HANDLE_TYPE(HBRUSH);
DECLARE_HANDLE_TYPE(HPEN);
DECLARE_HANDLE_TYPE(HFONT);
DECLARE_HANDLE_TYPE(HBITMAP);
DECLARE_HANDLE_TYPE(HICON);
DECLARE_HANDLE_TYPE(HMENU);
DECLARE_HANDLE_TYPE(HACCEL);
DECLARE_HANDLE_TYPE(HRSRC);
DECLARE_HANDLE_TYPE(HKEY);
#undef DECLARE_HANDLE_TYPE
typedef HINSTANCE HMODULE;
typedef HICON HCURSOR;
typedef HANDLE HGLOBAL;

typedef struct tagRECT {
    LONG left, top, right, bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;
typedef struct tagPOINT {
    LONG x, y;
} POINT, *LPPOINT;
typedef struct tagSIZE {
    LONG cx, cy;
} SIZE, *LPSIZE;

// Red goes in the low byte and blue in the third, each argument cut to a byte first: RGB(255, 90,
// 0) is 0x00005AFF.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
// a becomes the low word and b the high one: MAKELONG(3, 5) is 0x00050003.
#define MAKELONG(a, b)                                                                                                 \
    ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
// The DWORD step zero-extends, so a high word of 0x8000 gives a positive pointer-sized parameter
// rather than a sign-extended one.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
// A resource id rides in the pointer's low 16 bits; IS_INTRESOURCE tells it from a real string
// pointer by the zero bits above them.
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)
