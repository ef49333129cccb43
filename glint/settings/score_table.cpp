/*
 * Forwards rank and row refreshes to the session's view with the game in play, and writes each
 * score record's name and score text into the first two columns of list-view rows.
 */
#include "settings/score_table.h"

#include "settings/session.h"

#include <commctrl.h>

#include <cstring>

void UpdateRank(Session& s) { s.view->UpdateRank(*s.game); }

void RefreshScoreRows(Session& s, int first, int last) { s.view->RefreshScoreRows(*s.game, first, last); }

void WriteScoreRows(HWND list, const ScoreRecord* records, int first, int last)
{
    // first and last are both inclusive and index records directly. The same LVITEMA is reused,
    // and only its column and text change between the two sends.
    for (int i = first; i <= last; ++i) {
        const ScoreRecord& record = records[i];
        FieldText name(record.name);
        FieldText scoreText(record.scoreText);
        LVITEMA item{};
        item.iSubItem = 0;
        item.pszText = name.text;
        SendMessageA(list, LVM_SETITEMTEXTA, WPARAM(i), LPARAM(&item));
        item.iSubItem = 1;
        item.pszText = scoreText.text;
        SendMessageA(list, LVM_SETITEMTEXTA, WPARAM(i), LPARAM(&item));
    }
}
