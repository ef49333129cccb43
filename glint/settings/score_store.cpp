/*
 * Moves the table of the mode in play between the session and either the score keeper or the
 * user's own store. LoadScores picks the place and records it in tableKept, so it must run before
 * SaveScores sends a result back there. The string from FormatGameMode names the table in both
 * places.
 */
#include "settings/score_store.h"

#include "settings/score_keeper.h"
#include "settings/session.h"

#include <cstring>

namespace {

std::string ModeInPlay(const GameState& g)
{
    char mode[kGameModeBufferSize];
    FormatGameMode(g, mode);
    return mode;
}

} // namespace

void LoadScores(Session& s)
{
    const std::string mode = ModeInPlay(*s.game);
    ScoreRecord table[kScoreRows];
    // The table starts reset, so a failed or missing read leaves free places.
    ResetRecords(table);
    s.tableKept = false;
    if (KeeperInstalled()) {
        KeeperRequest request;
        request.kind = RequestKind::Read;
        request.mode = mode;
        const KeeperAnswer answer = AskKeeper(request);
        // Without its shared folder the tables are the user's own, as without a keeper.
        s.tableKept = answer.status != StoreStatus::NoStore;
        if (answer.status == StoreStatus::Ok && answer.hasTable) std::memcpy(table, answer.table, sizeof table);
    }
    if (!s.tableKept) ReadStoredTable(ScoresKeyOf(mode.c_str()).c_str(), table);
    std::memcpy(s.scoreTable, table, sizeof table);
    // Row 9 is always replaced by the live row at score 0, whatever was loaded there.
    SetNameText(s.scoreTable[9], kLiveRowName);
    SetScoreText(s.scoreTable[9], 0);
}

StoreStatus SaveScores(Session& s)
{
    GameState& game = *s.game;
    const std::string mode = ModeInPlay(game);
    // The result is copied out before the session's table can be overwritten.
    const ScoreRecord result = s.scoreTable[game.rankRow];
    ScoreRecord table[kScoreRows];
    int row = kStoredPlaces;
    StoreStatus status;
    if (s.tableKept) {
        KeeperRequest request;
        request.kind = RequestKind::Save;
        request.mode = mode;
        request.score = game.score;
        request.name = FieldText(result.name).text;
        const KeeperAnswer answer = AskKeeper(request);
        // An Ok answer without a table counts as no answer, so the session's table is not replaced
        // by one the keeper never sent.
        status = answer.status == StoreStatus::Ok && !answer.hasTable ? StoreStatus::NoAnswer : answer.status;
        std::memcpy(table, answer.table, sizeof table);
        row = answer.row;
    } else {
        status = MergeResult(ScoresKeyOf(mode.c_str()).c_str(), result, game.score, table, &row);
    }
    if (status != StoreStatus::Ok) return status;
    std::memcpy(s.scoreTable, table, sizeof table);
    game.rankRow = row;
    return status;
}

StoreStatus ClearScores()
{
    if (KeeperInstalled()) {
        KeeperRequest request;
        request.kind = RequestKind::Clear;
        const StoreStatus status = AskKeeper(request).status;
        // NoStore falls back to deleting the user's own tables, just as LoadScores falls back to
        // reading them.
        if (status != StoreStatus::NoStore) return status;
    }
    return DeleteTables();
}
