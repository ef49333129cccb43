#pragma once
// The report-style list view ("SysListView32"): its columns and rows, the geometry of
// header and rows, and its painting. Messages and input are in listview.cpp.
#include "win32/controls/control.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace win32::controls {

struct ListColumn {
    std::string text;
    int format = LVCFMT_LEFT;
    int width = 0;
    int subitem = 0;
};

struct ListRow {
    std::vector<std::string> texts; // by sub-item
    UINT state = 0;                 // LVIS_SELECTED | LVIS_FOCUSED
    LPARAM param = 0;
    const std::string& text(int subitem) const;
};

struct ListView {
    HFONT font = nullptr;
    std::vector<ListColumn> columns;
    std::vector<ListRow> rows;
    COLORREF back = GetSysColor(COLOR_WINDOW);
    COLORREF text_back = GetSysColor(COLOR_WINDOW);
    COLORREF text_colour = GetSysColor(COLOR_WINDOWTEXT);
    bool focused = false;
    int top = 0;           // first row shown
    HWND scroll = nullptr; // the vertical scroll bar, made when the rows do not fit
    int header_height = 0, row_height = 0;
    bool measured = false;
};

void MeasureList(HWND hwnd, ListView& v);
// The rows' area: the client area below the header, left of the scroll bar.
RECT RowsArea(HWND hwnd, ListView& v);
int VisibleRows(HWND hwnd, ListView& v);
// Row `i` in client coordinates (empty when it is scrolled out of view).
RECT RowRect(HWND hwnd, ListView& v, int i);
// The row under client point y, or -1.
int RowAt(HWND hwnd, ListView& v, int y);

void PaintList(HWND hwnd, ListView& v);

} // namespace win32::controls
