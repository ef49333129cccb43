// The operations on score rows.
#include "stores/score_records.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Seven digits: the text and its terminator fill the 8-byte score field.
constexpr int kLargestScoreText = 9999999;

// Copies as much of text as fits, always terminated; the rest of the field is zeroed.
template <std::size_t N>
void SetField(char (&field)[N], const char* text)
{
    // Zeroing first leaves nothing of an earlier, longer text.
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

// FieldText supplies the terminator, so atoi stays within the 8 bytes.
int ScoreTextValue(const ScoreRecord& record) { return std::atoi(FieldText(record.scoreText).text); }

void SetScoreText(ScoreRecord& record, int value)
{
    char text[16];
    // A value of 12345678 is written as 9999999.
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
        // Reading stops at the first non-digit or at the field's end.
        value = value * 10 + (digit - '0'); // at most 8 digits
    }
    const int capped = int(std::min<long long>(value, kLargestScoreText));
    char canonical[16];
    std::snprintf(canonical, sizeof canonical, "%d", capped);
    // The text is rewritten only when it differs from its canonical form: "007" becomes "7", and
    // "12ab" becomes "12".
    if (std::memcmp(FieldText(record.scoreText).text, canonical, std::strlen(canonical) + 1) != 0)
        SetScoreText(record, capped);
}

int MoveLiveRow(ScoreRecord* records, int rankRow, int score)
{
    int row = 0;
    while (row < rankRow && ScoreTextValue(records[row]) >= score) ++row;
    ScoreRecord live = records[rankRow];
    SetScoreText(live, score);
    // Each passed row moves down one, into the slot the live row left.
    for (int k = rankRow; k > row; --k) records[k] = records[k - 1];
    records[row] = live;
    return row;
}
