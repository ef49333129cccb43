#pragma once
// One row of a score table as it is kept in memory and in the store, and the operations
// on rows that need no window: reading and writing their texts, making a stored row
// well formed, moving the live row.
#include <cstddef>
#include <cstring>

struct ScoreRecord {
    char name[24];     // zero-terminated text: a name, "empty" or the live row's "YOU   ---->"
    char scoreText[8]; // zero-terminated decimal text
};
static_assert(sizeof(ScoreRecord) == 32, "the stored layout of one row");

inline constexpr int kScoreRows = 10;
// Rows 0 to 8 are the stored places; row 9 takes the live row at every load.
inline constexpr int kStoredPlaces = 9;
inline constexpr char kLiveRowName[] = "YOU   ---->";

static_assert(sizeof(ScoreRecord[kScoreRows]) == 320, "the stored layout of the table");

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

// Every row of a table of 10 rows becomes "empty" with "0".
void ResetRecords(ScoreRecord* records);

// The decimal value of a score text, read only within its 8 bytes.
int ScoreTextValue(const ScoreRecord& record);

// Writes text as the name, cut to what fits the field with its terminator.
void SetNameText(ScoreRecord& record, const char* text);

// Makes a row read from the store well formed: a name cut to 23 characters where it
// lacks its terminator, and the score text rewritten as the plain decimal number of
// its leading digits (0 when there are none), capped as SetScoreText caps.
void NormaliseRecord(ScoreRecord& record);

// Writes value as the score text. A value that does not fit the field as decimal
// text (7 digits at most) is stored as the largest that does, 9999999.
void SetScoreText(ScoreRecord& record, int value);

// Moves the live row at rankRow up past every row whose score is lower than
// score and writes score into it; returns the live row's new row.
int MoveLiveRow(ScoreRecord* records, int rankRow, int score);
