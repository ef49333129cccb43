#pragma once
// Common controls: the report-style list view ("SysListView32").
#include <windows.h>

#define WC_LISTVIEWA "SysListView32"

// List-view window styles.
#define LVS_REPORT 0x0001
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008 // the selection shows while another window has the focus
#define LVS_NOSORTHEADER 0x8000

// Columns.
typedef struct tagLVCOLUMNA {
    UINT mask; // LVCF_*
    int fmt;   // LVCFMT_*
    int cx;    // width in pixels
    LPSTR pszText;
    int cchTextMax;
    int iSubItem;
} LVCOLUMNA, *LPLVCOLUMNA;

#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008

#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001

// Items.
typedef struct tagLVITEMA {
    UINT mask; // LVIF_*
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
} LVITEMA, *LPLVITEMA;

#define LVIF_TEXT 0x0001
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008

// Item states (LVITEMA state and stateMask).
#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002

// LVM_GETNEXTITEM flags.
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002

#define CLR_NONE 0xFFFFFFFFL

// Messages.
#define LVM_FIRST 0x1000
#define LVM_GETITEMCOUNT (LVM_FIRST + 0)    // -> number of rows
#define LVM_DELETEALLITEMS (LVM_FIRST + 1)  // -> TRUE
#define LVM_INSERTCOLUMNA (LVM_FIRST + 2)   // wParam column, lParam LVCOLUMNA* -> its index or -1
#define LVM_INSERTITEMA (LVM_FIRST + 3)     // lParam LVITEMA* (iItem) -> its index or -1
#define LVM_SETITEMTEXTA (LVM_FIRST + 4)    // wParam row, lParam LVITEMA* (iSubItem, pszText) -> TRUE/FALSE
#define LVM_GETITEMTEXTA (LVM_FIRST + 5)    // wParam row, lParam LVITEMA* (iSubItem, pszText, cchTextMax) -> length
#define LVM_SETBKCOLOR (LVM_FIRST + 6)      // lParam COLORREF -> TRUE
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 7)  // lParam COLORREF (CLR_NONE: none) -> TRUE
#define LVM_GETNEXTITEM (LVM_FIRST + 8)     // wParam start row (-1: from the top), lParam LVNI_* -> row or -1
#define LVM_SETITEMSTATE (LVM_FIRST + 9)    // wParam row (-1: all), lParam LVITEMA* (state, stateMask) -> TRUE/FALSE
#define LVM_GETITEMSTATE (LVM_FIRST + 10)   // wParam row, lParam mask -> state & mask
#define LVM_GETBKCOLOR (LVM_FIRST + 11)     // -> COLORREF
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 12) // -> COLORREF
#define LVM_SETTEXTCOLOR (LVM_FIRST + 13)   // lParam COLORREF -> TRUE
#define LVM_GETTEXTCOLOR (LVM_FIRST + 14)   // -> COLORREF
#define LVM_DELETEITEM (LVM_FIRST + 15)     // wParam row -> TRUE/FALSE
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 16) // wParam column -> width or 0
#define LVM_ENSUREVISIBLE (LVM_FIRST + 17)  // wParam row -> TRUE/FALSE
#define LVM_GETCOLUMNCOUNT (LVM_FIRST + 18) // -> number of columns

// Registers the common control classes.
void WINAPI InitCommonControls(void);
