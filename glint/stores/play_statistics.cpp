/*
 * Adds up per-mode play statistics and tallies the game being played. GameTally counts one game:
 * Start resets it, Pause and Resume add up only the running time, Landed counts columns, groups
 * and the longest cascade, and End hands back the figures and stops counting. AddGame turns those
 * figures into a one-game ModeFigures and merges it with Add into the mode's entry, adding the
 * entry when Find has none. AllModes merges every entry the same way.
 */
#include "stores/play_statistics.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Counts saturate: a figure that stops growing beats one that wraps to a negative number.
std::int32_t Plus(std::int32_t a, std::int64_t b) { return std::int32_t(std::min<std::int64_t>(a + b, INT32_MAX)); }

ModeStatistics* Find(Statistics& stats, const std::string& mode)
{
    for (ModeStatistics& m : stats)
        if (std::strncmp(m.mode, mode.c_str(), sizeof m.mode) == 0) return &m;
    return nullptr;
}

// Counts saturate through Plus, and the cascade and best score keep the larger. The last-game
// fields move only when f holds a game that ended no earlier than to's last, or to has none yet,
// so AllModes ends with the latest game.
void Add(ModeFigures& to, const ModeFigures& f)
{
    to.games = Plus(to.games, f.games);
    to.seconds = Plus(to.seconds, f.seconds);
    to.columns = Plus(to.columns, f.columns);
    to.groups = Plus(to.groups, f.groups);
    to.longestCascade = std::max(to.longestCascade, f.longestCascade);
    to.bestScore = std::max(to.bestScore, f.bestScore);
    to.totalScore += f.totalScore;
    if (f.games > 0 && (to.lastEnded == 0 || f.lastEnded >= to.lastEnded)) {
        to.lastEnded = f.lastEnded;
        to.lastScore = f.lastScore;
        to.lastSeconds = f.lastSeconds;
        to.lastColumns = f.lastColumns;
        to.lastGroups = f.lastGroups;
        to.lastCascade = f.lastCascade;
    }
}

} // namespace

void AddGame(Statistics& stats, const std::string& mode, const GameFigures& game, std::int64_t endedAt)
{
    ModeStatistics* m = Find(stats, mode);
    if (!m) {
        ModeStatistics added{};
        std::strncpy(added.mode, mode.c_str(), sizeof added.mode - 1);
        stats.push_back(added);
        // The pointer is taken after push_back, which may move the elements.
        m = &stats.back();
    }
    // One game is a mode's figures after its first game.
    const ModeFigures one{
        1,       game.seconds, game.columns, game.groups,  game.longestCascade, game.score,          game.score,
        endedAt, game.score,   game.seconds, game.columns, game.groups,         game.longestCascade, 0};
    // A game of 1200 after one of 900 gives games 2, bestScore 1200, totalScore 2100 and lastScore
    // 1200.
    Add(m->figures, one);
}

ModeFigures FiguresOf(const Statistics& stats, const std::string& mode)
{
    for (const ModeStatistics& m : stats)
        if (std::strncmp(m.mode, mode.c_str(), sizeof m.mode) == 0) return m.figures;
    return ModeFigures{};
}

ModeFigures AllModes(const Statistics& stats)
{
    ModeFigures all{};
    for (const ModeStatistics& m : stats) Add(all, m.figures);
    return all;
}

// Rounds half up: a total of 7 over 2 games gives (7 + 1) / 2 = 4.
std::int64_t AverageScore(const ModeFigures& f) { return f.games > 0 ? (f.totalScore + f.games / 2) / f.games : 0; }

std::string FormatDuration(std::int64_t seconds)
{
    auto two = [](std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (seconds < 60) return std::to_string(seconds) + " s";
    if (seconds < 3600) return std::to_string(seconds / 60) + " min " + two(seconds % 60) + " s";
    // 3725 s gives 1 h and 3725 / 60 % 60 = 2, so "1 h 02 min"; the seconds are dropped.
    return std::to_string(seconds / 3600) + " h " + two(seconds / 60 % 60) + " min";
}

void GameTally::Start(std::uint32_t now)
{
    *this = GameTally{};
    counting_ = running_ = true;
    since_ = now;
}

void GameTally::Pause(std::uint32_t now)
{
    if (!running_) return;
    // Unsigned subtraction stays right across a wrap of the 32-bit clock.
    playedMs_ += std::uint32_t(now - since_);
    running_ = false;
}

void GameTally::Resume(std::uint32_t now)
{
    // Only a game that is being counted and is paused resumes.
    if (!counting_ || running_) return;
    running_ = true;
    since_ = now;
}

void GameTally::Landed(int passes, int groups)
{
    if (!counting_) return;
    game_.columns = Plus(game_.columns, 1);
    game_.groups = Plus(game_.groups, groups);
    game_.longestCascade = std::max(game_.longestCascade, passes);
}

GameFigures GameTally::End(std::uint32_t now, int score)
{
    Pause(now);
    GameFigures figures = game_;
    figures.score = score;
    // The seconds are truncated: 59999 ms gives 59 s.
    figures.seconds = std::int32_t(std::min<std::int64_t>(playedMs_ / 1000, INT32_MAX));
    counting_ = false;
    return figures;
}
