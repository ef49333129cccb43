/*
 * Turns stored answers into a row of the result table. Evaluate counts the answers that exactly
 * match the item bank. AdjustForAge scales that count by the age factor. BandRow maps the adjusted
 * score to a row of QuotientBands. ScaleOffset converts quotient values into pixel positions on
 * the result bar.
 */
#include "halvik/items/quotient_bands.h"

#include "halvik/items/item_bank.h"

#include <cmath>

namespace halvik {

const std::array<QuotientBand, 9> QuotientBands{{
    {"140 a více", "0,2%", "inteligence géniů", 140, 152},
    {"130 - 139", "2,8%", "výjimečná inteligence", 130, 139},
    {"120 - 129", "6,0%", "vysoce nadprůměrná inteligence", 120, 129},
    {"110 - 119", "12,0%", "nadprůměrná inteligence", 110, 119},
    {"100 - 109", "25,0%", "vysoce průměrná inteligence", 100, 109},
    {"90 - 99", "25,0%", "průměrná inteligence", 90, 99},
    {"80 - 89", "10,0%", "slabě podprůměrná inteligence", 80, 89},
    {"70 - 79", "10,0%", "velmi podprůměrná inteligence", 70, 79},
    {"69 a méně", "9,0%", "slabomyslnost", 0, 0},
}};

std::int16_t AdjustForAge(std::int16_t rawScore, std::int16_t age)
{
    double score = rawScore;
    // The age ranges do not overlap, so at most one factor applies; ages 19 to 29 match none of
    // them and keep the raw count.
    if (age < 13) score = std::floor(score * 1.3);
    if (age > 12 && age < 16) score = std::floor(score * 1.2);
    if (age > 15 && age < 19) score = std::floor(score * 1.1);
    if (age > 29 && age < 50) score = std::floor(score * 1.1);
    if (age > 49) score = std::floor(score * 1.2);
    return std::int16_t(score);
}

int BandRow(std::int16_t adjustedScore)
{
    if (adjustedScore >= 15) return 0;
    if (adjustedScore <= 0) return 8;
    // Integer division pairs the scores: 10 gives 8 - 11 / 2 = 3 (110 - 119), and 13 and 14 both
    // give row 1.
    return 8 - (adjustedScore + 1) / 2;
}

bool IsCorrectAnswer(std::int16_t item, std::string_view answer)
{
    const TestItem* bankItem = FindItem(item);
    // An item number that FindItem does not know counts as wrong.
    return bankItem && answer == bankItem->acceptedAnswer;
}

Evaluation Evaluate(std::span<const std::string> answers, std::int16_t age)
{
    std::int16_t rawScore = 0;
    for (const TestItem& item : ItemBank) {
        std::size_t n = std::size_t(item.number);
        if (n < answers.size() && IsCorrectAnswer(item.number, answers[n])) ++rawScore;
    }
    std::int16_t adjustedScore = AdjustForAge(rawScore, age);
    return {rawScore, adjustedScore, BandRow(adjustedScore)};
}

float ScaleOffset(std::int16_t value) { return float(std::floor((value - 57) * (393.0 / 96.0))); }

} // namespace halvik
