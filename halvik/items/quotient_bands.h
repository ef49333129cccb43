#pragma once
// The nine quotient bands of the result, from the top row of the result table down, and
// the way from the count of correct answers to a band.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace halvik {

struct QuotientBand {
    std::string_view caption; // quotient range, also the caption of `vysledek`
    std::string_view share;   // of the population
    std::string_view rating;
    std::int16_t lower, upper; // scale values bounding the bar segment (0: no segment)
};

// Row 0 ("140 a více") to row 8 ("69 a méně"); the row's highlight bar is
// `zvyrazneni(row + 1)`.
extern const std::array<QuotientBand, 9> QuotientBands;

// The number of correct answers after the age factor: 1.3 up to 12 years, 1.2 from 13
// to 15, 1.1 from 16 to 18, none from 19 to 29, 1.1 from 30 to 49, 1.2 from 50 on;
// rounded down.
std::int16_t AdjustForAge(std::int16_t rawScore, std::int16_t age);

// The table row of an adjusted score: 0 for 15 or more, 8 for 0, two scores a row between.
int BandRow(std::int16_t adjustedScore);

// Whether an item's answer counts: exactly its accepted answer, same case, no trimming.
bool IsCorrectAnswer(std::int16_t item, std::string_view answer);

// The figures of one evaluation: the correct answers, after the age factor, and the band's
// row of the result table.
struct Evaluation {
    std::int16_t rawScore;
    std::int16_t adjustedScore;
    int row;
};

// The evaluation of the answers (entry n for item n; items beyond the end unanswered) at
// that age.
Evaluation Evaluate(std::span<const std::string> answers, std::int16_t age);

// Pixels from the left end of the bar frame to a quotient value on its scale: 57 lies at
// 0 and 153 at 393, rounded down.
float ScaleOffset(std::int16_t value);

} // namespace halvik
