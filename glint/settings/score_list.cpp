/*
 * Sets up the score list view: one column for each kColumns entry, then one row for each score
 * record. The name and score fields are copied into zero-filled buffers one byte longer than the
 * fields. A field that fills its whole size therefore still reaches the list as a terminated
 * string.
 */
#include "settings/score_list.h"

#include "settings/session.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

struct ColumnSpec {
    const char* header;
    int format;
    int width;
};

constexpr ColumnSpec kColumns[] = {
    {"Player", LVCFMT_LEFT, 100},
    {"Score", LVCFMT_RIGHT, 62},
};

// LVM_SETITEMTEXT takes the row in wParam and uses only iSubItem and pszText from the item.
void SetItemText(HWND list, int row, int subItem, char* text)
{
    LVITEMA item{};
    item.iSubItem = subItem;
    item.pszText = text;
    SendMessageA(list, LVM_SETITEMTEXTA, WPARAM(row), LPARAM(&item));
}

} // namespace

void InitScoreColumns(Session& s)
{
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        char header[16];
        // The header is copied into a writable buffer because pszText is not const; a header
        // longer than 15 characters would be cut short.
        std::snprintf(header, sizeof header, "%s", kColumns[i].header);
        LVCOLUMNA column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = kColumns[i].format;
        column.cx = kColumns[i].width;
        column.pszText = header;
        column.iSubItem = i;
        SendMessageA(s.view->hwndScoreList, LVM_INSERTCOLUMNA, WPARAM(i), LPARAM(&column));
    }
}

void FillScoreList(Session& s)
{
    for (int row = 0; row < kScoreRows; ++row) {
        ScoreRecord& record = s.scoreTable[row];
        char name[sizeof record.name + 1] = {};
        char scoreText[sizeof record.scoreText + 1] = {};
        std::memcpy(name, record.name, sizeof record.name);
        std::memcpy(scoreText, record.scoreText, sizeof record.scoreText);

        LVITEMA item{};
        item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
        item.iItem = row;
        item.pszText = name;
        item.cchTextMax = 255;
        SendMessageA(s.view->hwndScoreList, LVM_INSERTITEMA, 0, LPARAM(&item));
        // The inserted row already carries the name. Subitem 0 is set again with it, then subitem
        // 1 gets the score.
        SetItemText(s.view->hwndScoreList, row, 0, name);
        SetItemText(s.view->hwndScoreList, row, 1, scoreText);
    }
}
