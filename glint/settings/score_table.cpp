#include "settings/score_table.h"

#include "settings/session.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kLargestScoreText = 9999999;

// A field's text with a terminator even when the stored bytes lack one.
template <std::size_t N>
struct FieldText {
    char text[N + 1];
    explicit FieldText(const char (&field)[N])
    {
        std::memcpy(text, field, N);
        text[N] = '\0';
    }
};

// Copies as much of text as fits, always terminated; the rest of the field is zeroed.
template <std::size_t N>
void SetField(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

} // namespace

void ResetRecords(ScoreRecord* records)
{
    for (int row = 0; row < kScoreRows; ++row) {
        ScoreRecord& record = records[row];
        std::memset(&record, 0, sizeof record);
        SetField(record.name, "empty");
        SetField(record.scoreText, "0");
    }
}

int ScoreTextValue(const ScoreRecord& record) { return std::atoi(FieldText(record.scoreText).text); }

void SetScoreText(ScoreRecord& record, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", std::min(value, kLargestScoreText));
    SetField(record.scoreText, text);
}

void SetNameText(ScoreRecord& record, const char* text) { SetField(record.name, text); }

void NormaliseRecord(ScoreRecord& record)
{
    record.name[sizeof record.name - 1] = '\0';

    long long value = 0;
    for (char digit : record.scoreText) {
        if (digit < '0' || digit > '9') break;
        value = value * 10 + (digit - '0'); // at most 8 digits
    }
    const int capped = int(std::min<long long>(value, kLargestScoreText));
    char canonical[16];
    std::snprintf(canonical, sizeof canonical, "%d", capped);
    if (std::memcmp(FieldText(record.scoreText).text, canonical, std::strlen(canonical) + 1) != 0)
        SetScoreText(record, capped);
}

int MoveLiveRow(ScoreRecord* records, int rankRow, int score)
{
    int row = 0;
    while (row < rankRow && ScoreTextValue(records[row]) >= score) ++row;
    ScoreRecord live = records[rankRow];
    SetScoreText(live, score);
    for (int k = rankRow; k > row; --k) records[k] = records[k - 1];
    records[row] = live;
    return row;
}

void UpdateRank(Session& s) { s.view->UpdateRank(*s.game); }

void RefreshScoreRows(Session& s, int first, int last) { s.view->RefreshScoreRows(*s.game, first, last); }

void WriteScoreRows(HWND list, const ScoreRecord* records, int first, int last)
{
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
