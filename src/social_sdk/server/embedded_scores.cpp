// The embedded backend: scores and their ranking. The best score has position 0, and the earlier wins a tie.

#include <algorithm>

#include "social_sdk/server/embedded_server.h"

namespace social_sdk {
namespace {

using EntryRow = std::tuple<uint32_t, uint32_t, uint64_t>;

// The rows must already be in rank order with no gaps, because a row's position is just its
// distance from the first. Starting at 5, three rows get positions 5, 6 and 7.
std::vector<SCBoardPlayer> numberFrom(int64_t position, const std::vector<EntryRow>& rows) {
    std::vector<SCBoardPlayer> entries;
    for (const auto& [account, value, time] : rows) {
        entries.push_back({account, static_cast<uint32_t>(position++), value, time});
    }
    return entries;
}

}  // namespace

// All scores share one transaction, so an exception in one undoes them all, while a refused score
// only returns early and leaves the others alone. Each score sees the effect of those before it:
// with 10 stored, two Add entries of 5 for the same board give 15 and then 20.
std::vector<SCAddScoreData> EmbeddedServer::submit(int32_t me, std::vector<SCAddScoreData> submitted, ScoreMode mode) {
    write([&] {
        for (SCAddScoreData& score : submitted) submitOne(me, score, mode);
    });
    return submitted;
}

void EmbeddedServer::submitOne(int32_t me, SCAddScoreData& score, ScoreMode mode) {
    const int64_t time = now();
    const uint32_t board = score.BoardKey;
    // The record is rebuilt from its board key and value, so nothing else the caller filled in
    // survives. A refused score goes back in this state, with both positions at -1.
    score = {.BoardKey = board, .Value = score.Value, .NewPosition = -1, .OldPosition = -1};
    // A score at exactly the end time is refused, since settleEndedRooms takes rooms from that
    // same second on. The settled flag still refuses scores if the clock is set back after the
    // result was posted.
    if (!database.row<>("SELECT 1 FROM members JOIN rooms ON room = id "
                        "WHERE account = ? AND room = ? AND end_time > ? AND NOT settled",
                        me, board, time)) {
        return;
    }

    // This has to be read before the writes below, because it supplies both the old position and
    // the value that Add builds on.
    const auto before = entryOf(board, me);
    if (before && mode == ScoreMode::Add) {
        // The sum is made in 64 bits and then capped, so 4294967290 plus 10 stays at 4294967295
        // instead of wrapping to a small score.
        score.Value = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{score.Value} + before->ScoreValue, UINT32_MAX));
    }
    // An equal value is not written again, since a new turn would put the player behind others
    // with the same score. A lower value in Set mode does replace the stored one.
    score.Updated = !before || before->ScoreValue != score.Value;
    if (score.Updated) {
        // The turn is raised first because the next statement copies it out of the room's row. The
        // score count grows only with a player's first entry, which keeps it equal to the board's
        // number of rows.
        database.run("UPDATE rooms SET last_turn = last_turn + 1, score_count = score_count + ? WHERE id = ?",
                     before ? 0 : 1, board);
        database.run("REPLACE INTO scores SELECT id, ?, ?, last_turn, ? FROM rooms WHERE id = ?", me, score.Value, time,
                     board);
    }

    const SCBoardPlayer after = (score.Updated ? entryOf(board, me) : before).value_or(SCBoardPlayer{});
    // A first score has no earlier entry and keeps the old position of -1.
    if (before) score.OldPosition = static_cast<int32_t>(before->Position);
    score.NewPosition = static_cast<int32_t>(after.Position);
    score.TimeStamp = after.TimeStamp;
    score.IsOk = true;
}

// Two counts, because each is one range of the ranking index, which a single count with OR is not.
std::optional<SCBoardPlayer> EmbeddedServer::entryOf(int64_t board, int64_t id) {
    // With 90 at turn 1, 70 at turn 2 and 70 at turn 5, the last entry has one higher value and
    // one earlier equal, so its position is 2. The selected columns must follow the field order of
    // SCBoardPlayer, which is filled by position.
    const auto row = database.row<uint32_t, uint32_t, uint32_t, uint64_t>(
        "SELECT account, "
        "  (SELECT count(*) FROM scores WHERE board = own.board AND value > own.value) + "
        "  (SELECT count(*) FROM scores WHERE board = own.board AND value = own.value AND turn < own.turn), "
        "  value, time "
        "FROM scores own WHERE board = ? AND account = ?",
        board, id);
    if (!row) return std::nullopt;
    return std::make_from_tuple<SCBoardPlayer>(*row);
}

std::vector<SCBoardPlayer> EmbeddedServer::entriesAt(int32_t board, int64_t position, int64_t count) {
    // SQLite reads a negative LIMIT as no limit and a negative OFFSET as 0, so without this check
    // a count of -1 would return the rest of the board and a negative position would misnumber the
    // rows.
    if (position < 0 || count <= 0) return {};
    return numberFrom(
        position,
        database.rows<uint32_t, uint32_t, uint64_t>(
            "SELECT account, value, time FROM scores WHERE board = ? ORDER BY value DESC, turn LIMIT ? OFFSET ?", board,
            count, position));
}

std::vector<SCBoardPlayer> EmbeddedServer::entriesBetween(int32_t board, const ScoreQuery& query) {
    if (query.count <= 0) return {};
    // The two bounds may come in either order, and both are included.
    const auto [lowest, highest] = std::minmax(query.from, query.to);
    // The entries above the range give the position of its first row. On a board of 90, 80, 70 and
    // 60, the range 60 to 80 has one entry above it, so its rows get positions 1, 2 and 3.
    const auto above =
        database.value<int64_t>("SELECT count(*) FROM scores WHERE board = ? AND value > ?", board, highest);
    return numberFrom(above.value_or(0), database.rows<uint32_t, uint32_t, uint64_t>(
                                             "SELECT account, value, time FROM scores WHERE board = ? "
                                             "AND value BETWEEN ? AND ? ORDER BY value DESC, turn LIMIT ?",
                                             board, lowest, highest, query.count));
}

std::vector<SCBoardPlayer> EmbeddedServer::answer(int32_t me, int32_t board, const ScoreQuery& query) {
    std::vector<SCBoardPlayer> entries;
    switch (query.kind) {
        case ScoreQuery::Kind::Range: return entriesAt(board, query.from, query.count);
        case ScoreQuery::Kind::ScoresRange: return entriesBetween(board, query);
        case ScoreQuery::Kind::Positions:
            for (const int64_t position : query.positions) {
                // Each position is looked up by itself, so the entries keep the order of the
                // request, a repeated position is repeated, and one past the end of the board adds
                // nothing.
                std::ranges::copy(entriesAt(board, position, 1), std::back_inserter(entries));
            }
            break;
        case ScoreQuery::Kind::Player:
        case ScoreQuery::Kind::Friends:
            for (const int32_t id : query.kind == ScoreQuery::Kind::Player ? Ids{me} : friends(me)) {
                if (const auto entry = entryOf(board, id)) entries.push_back(*entry);
            }
            // The entries were gathered in the order of the ids, so they still have to be put in
            // rank order.
            std::ranges::sort(entries, {}, &SCBoardPlayer::Position);
            break;
    }
    return entries;
}

// The account ids of all entries are collected along the way, so that the players can be fetched
// with one call at the end.
ScoreAnswer EmbeddedServer::scores(int32_t me, const std::vector<ScoreQuery>& queries) {
    ScoreAnswer result;
    Ids listed;
    for (const ScoreQuery& query : queries) {
        // This reference stays valid only until the next response is appended, which happens after
        // the inner loop is done with it.
        SCGetScoresResponse& response = result.responses.emplace_back(SCGetScoresResponse{.Id = query.id});
        for (const int32_t key : query.boards) {
            // The size is that of the whole board, however few entries the query returns, and 0
            // for a board without a room.
            const auto size = database.value<uint32_t>("SELECT score_count FROM rooms WHERE id = ?", key);
            const SCBoardData& board = response.boards.emplace_back(SCBoardData{
                .BoardKey = static_cast<uint32_t>(key), .Size = size.value_or(0), .entries = answer(me, key, query)});
            for (const SCBoardPlayer& entry : board.entries) listed.push_back(static_cast<int32_t>(entry.AccountId));
        }
    }
    for (const SCPlayerData& player : players(listed)) result.players.emplace(player.AccountId, player);
    return result;
}

}  // namespace social_sdk
