// The embedded backend: tournaments, their rooms and the settlement of a room that has ended.

#include <algorithm>

#include "social_sdk/server/embedded_server.h"

namespace social_sdk {

using std::string;

namespace {

// Title of the message that brings a member the result of an ended room; its body is the JSON
// built in settleEndedRooms.
constexpr Text kTournamentEndTitle = "control:tournament-end";

}  // namespace

std::vector<SCTournamentData> EmbeddedServer::tournaments(int32_t me) {
    // The time is read once, so that all tournaments are judged at the same moment.
    const int64_t time = now();
    std::vector<SCTournamentData> found;
    // The names, the types and the selected columns must keep the same order. The condition on the
    // span keeps addPlayersView from dividing by zero.
    for (const auto& [id, name, start, end, span, roomSize, timeBuffer, rewardExpiration, resourceId] :
         database.rows<int32_t, string, int64_t, int64_t, int64_t, int32_t, int32_t, int64_t, string>(
             "SELECT id, name, start_time, end_time, span, room_size, time_buffer, reward_expiration, resource_id "
             "FROM tournaments WHERE span > 0 AND (end_time = 0 OR end_time > ?) ORDER BY start_time, id",
             time)) {
        SCTournamentData& tournament = found.emplace_back(SCTournamentData{.Id = id,
                                                                           .Name = name,
                                                                           .StartTime = start,
                                                                           .EndTime = end,
                                                                           .RoomTimeSpan = span,
                                                                           .RoomSize = roomSize,
                                                                           .TimeBuffer = timeBuffer,
                                                                           .RewardExpirationDate = rewardExpiration,
                                                                           .ResourceId = resourceId});
        // Leagues and values are read by queries of their own, so a tournament that has none of
        // them is still listed.
        for (const auto& league : database.rows<int32_t, int32_t, string>(
                 "SELECT id, range_limit, configuration FROM leagues WHERE tournament = ? ORDER BY id", id)) {
            tournament.leagues.push_back(std::make_from_tuple<League>(league));
        }
        for (const auto& [key, value] :
             database.rows<string, string>("SELECT key, value FROM tournament_values WHERE tournament = ?", id)) {
            tournament.configuration[key] = value;
        }
        // This comes after the record is filled, because it works from the start, end and span set
        // above.
        addPlayersView(tournament, me, time);
    }
    return found;
}

/// Fills in the current period (the first, before the start) and the room that the player has in it.
void EmbeddedServer::addPlayersView(SCTournamentData& tournament, int32_t me, int64_t time) {
    // With a start of 1000, a span of 300 and a time of 1750, 750 seconds have passed, 150 of them
    // in the current period, which therefore runs from 1600 to 1900. At time 400 the elapsed time
    // is held at 0, which gives the first period, from 1000 to 1300.
    const int64_t elapsed = std::max<int64_t>(time - tournament.StartTime, 0);
    tournament.RoomStartTime = tournament.StartTime + elapsed - elapsed % tournament.RoomTimeSpan;
    tournament.RoomEndTime = tournament.RoomStartTime + tournament.RoomTimeSpan;
    // The last period is cut short when the tournament ends within it: an end of 1800 makes the
    // period above run from 1600 to 1800.
    if (tournament.EndTime != 0) tournament.RoomEndTime = std::min(tournament.RoomEndTime, tournament.EndTime);

    // A room belongs to a period by its exact start time. Changing the start or span of a running
    // tournament would therefore leave its current rooms unfound.
    const auto room = database.row<int32_t, int32_t>(
        "SELECT id, league FROM rooms JOIN members ON room = id WHERE account = ? AND tournament = ? AND start_time = "
        "?",
        me, tournament.Id, tournament.RoomStartTime);
    // Without a room both ids become -1, which is what join tests for.
    std::tie(tournament.RoomId, tournament.LeagueId) = room.value_or(std::tuple(-1, -1));
    tournament.BoardId = tournament.RoomId;
}

std::optional<SCTournamentData> EmbeddedServer::join(int32_t me, int32_t tournamentId, int32_t league) {
    std::optional<SCTournamentData> joined;
    write([&] {
        // The lookup is made inside the transaction, so two installs can neither both find the
        // player without a room nor both take the last place in one.
        auto all = tournaments(me);
        const auto tournament = std::ranges::find(all, tournamentId, &SCTournamentData::Id);
        // Ended tournaments are missing from the list already, but those still to come are in it
        // and have to be refused here.
        if (tournament == all.end() || tournament->StartTime > now()) return;
        if (std::ranges::count(tournament->leagues, league, &League::id) == 0) return;

        // A player who already has a room this period keeps it and its league, even when asking
        // for another league.
        if (tournament->RoomId < 0) {
            const int32_t room = roomWithSpace(*tournament, league);
            database.run("INSERT INTO members (account, room) VALUES (?, ?)", me, room);
            // The count must change together with the member rows, because roomWithSpace judges by
            // it whether a room is full.
            database.run("UPDATE rooms SET member_count = member_count + 1 WHERE id = ?", room);
            // Passing the period's own start keeps the view on the period just joined, even if the
            // clock has moved into the next one meanwhile.
            addPlayersView(*tournament, me, tournament->RoomStartTime);
        }
        joined = std::move(*tournament);
    });
    return joined;
}

int32_t EmbeddedServer::roomWithSpace(const SCTournamentData& tournament, int32_t league) {
    // The oldest room with space is filled first. With a room size of 50 and rooms of 50 and 49
    // members, the second is chosen; a size of 0 accepts any room.
    const auto open = database.value<int32_t>(
        "SELECT id FROM rooms WHERE tournament = ?1 AND start_time = ?2 AND league = ?3 "
        "AND (?4 = 0 OR member_count < ?4) ORDER BY id",
        tournament.Id, tournament.RoomStartTime, league, tournament.RoomSize);
    if (open) return *open;

    // The room stores its own end, already cut to the tournament's, and later checks use that one.
    // It starts with no members; the caller counts the new one.
    return *database.value<int32_t>(
        "INSERT INTO rooms (tournament, league, start_time, end_time) VALUES (?, ?, ?, ?) RETURNING id", tournament.Id,
        league, tournament.RoomStartTime, tournament.RoomEndTime);
}

// Each member's result is posted when that member next looks, so a crowded room costs nobody a long frame. An ended
// board takes no more scores, so the result is the same whenever that is.
void EmbeddedServer::settleEndedRooms(int32_t me) {
    // This read is made outside the transaction, so the usual case of nothing to settle takes no
    // write lock and rings no bell.
    const auto ended = database.rows<int32_t, uint32_t>(
        "SELECT id, score_count FROM members JOIN rooms ON room = id "
        "WHERE account = ? AND NOT settled AND end_time <= ? ORDER BY id",
        me, now());
    if (ended.empty()) return;

    write([&] {
        for (const auto& [room, scoreCount] : ended) {
            // Another install may have settled the room since the list was read. The update then
            // changes no row and the room is skipped, so the result is posted once. Claim and
            // message share the transaction, so a failure undoes both and the room is tried again
            // later.
            const int claimed =
                database.run("UPDATE members SET settled = 1 WHERE account = ? AND room = ? AND NOT settled", me, room);
            if (claimed == 0) continue;

            // A member who never scored comes after all who did.
            const SCBoardPlayer entry = entryOf(room, me).value_or(SCBoardPlayer{.Position = scoreCount});
            // Positions count from 0: with 7 scores they run from 0 to 6, and a member without a
            // score is given 7. The left joins keep the row when the tournament lacks a level or
            // type, which then become 1 and an empty text. The score is capped to the signed
            // range, so 3000000000 is sent as 2147483647.
            const auto body = database.value<string>(
                "SELECT json_object('tid', t.id, 'n', t.name, 'lid', r.league, 'sv', ?, 'bp', ?, 'ret', r.end_time, "
                "  'tcfg', json_object("
                "    'eventLevel', CAST(ifnull(level.value, 1) AS INTEGER), 'eventType', ifnull(type.value, ''))) "
                "FROM rooms r JOIN tournaments t ON t.id = r.tournament "
                "LEFT JOIN tournament_values level ON level.tournament = t.id AND level.key = 'eventLevel' "
                "LEFT JOIN tournament_values type ON type.tournament = t.id AND type.key = 'eventType' "
                "WHERE r.id = ?",
                std::min<int64_t>(entry.ScoreValue, INT32_MAX), entry.Position, room);
            // There is no body when the tournament's row is gone; the room then stays settled
            // without a message.
            if (body) post(me, kBackendAccountId, {.Title = kTournamentEndTitle, .Body = *body, .IsDurable = true});
        }
    });
}

}  // namespace social_sdk
