#pragma once
// The player's statistics: per game mode, what every game counted added up (games,
// time, columns, groups, the longest cascade, best and total score) and the last
// game's own figures; all modes together are the sum of the modes. The tally counts one
// game while it is played, from what the rules report to the view.
#include <cstdint>
#include <string>
#include <vector>

// One game's figures when it ends.
struct GameFigures {
    std::int32_t score = 0;
    std::int32_t seconds = 0; // in play, pauses not counted
    std::int32_t columns = 0; // columns that landed
    std::int32_t groups = 0;  // groups removed
    std::int32_t longestCascade = 0;
};

// What is kept per game mode: 64 bytes of little-endian integers.
struct ModeFigures {
    std::int32_t games;
    std::int32_t seconds;
    std::int32_t columns;
    std::int32_t groups;
    std::int32_t longestCascade;
    std::int32_t bestScore;
    std::int64_t totalScore;
    std::int64_t lastEnded; // calendar seconds since 1970 when the last game ended
    std::int32_t lastScore;
    std::int32_t lastSeconds;
    std::int32_t lastColumns;
    std::int32_t lastGroups;
    std::int32_t lastCascade;
    std::int32_t reserved; // 0
};
static_assert(sizeof(ModeFigures) == 64, "kept as 64 bytes");

// A game mode's figures as kept: the mode's name ("classic", "7.18.6.3.3") padded with
// zeros to 16 bytes, then its figures.
struct ModeStatistics {
    char mode[16];
    ModeFigures figures;
};
static_assert(sizeof(ModeStatistics) == 80, "kept as 80 bytes");

using Statistics = std::vector<ModeStatistics>;

// Adds one ended game of the mode (a mode not kept yet is added).
void AddGame(Statistics& stats, const std::string& mode, const GameFigures& game, std::int64_t endedAt);

// The figures of one mode (all zero for a mode never played), and of all together: sums,
// the longest cascade and best score of any, the last game of all.
ModeFigures FiguresOf(const Statistics& stats, const std::string& mode);
ModeFigures AllModes(const Statistics& stats);

// The average score, rounded; 0 before the first game.
std::int64_t AverageScore(const ModeFigures& f);

// A duration as the box shows it: "45 s", "3 min 05 s", "2 h 03 min".
std::string FormatDuration(std::int64_t seconds);

// Counts the game in play from what the rules and the menu report.
class GameTally {
public:
    // A game starts, or resumes after a pause; `now` in milliseconds of a monotonic clock.
    void Start(std::uint32_t now);
    void Pause(std::uint32_t now);
    void Resume(std::uint32_t now);
    // A column landed; `passes` removal passes (its cascade), `groups` groups removed.
    void Landed(int passes, int groups);
    // Whether a game is being counted: started and not yet ended.
    bool Counting() const { return counting_; }
    // The game ends: its figures, and the tally stops counting.
    GameFigures End(std::uint32_t now, int score);

private:
    bool counting_ = false;
    bool running_ = false;
    std::uint32_t since_ = 0;
    std::int64_t playedMs_ = 0;
    GameFigures game_;
};
