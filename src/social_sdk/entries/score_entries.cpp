// Requests about tournaments and their boards.

#include "social_sdk/entries/exports.h"

namespace social_sdk {
namespace {

using Scores = std::vector<SCAddScoreData>;
using Responses = std::vector<SCGetScoresResponse>;
using Tournaments = std::vector<SCTournamentData>;
using OneTournament = std::optional<SCTournamentData>;

/// Succeeds when every score was accepted.
void submit(AskTag tag, AddOrSetScoreCompleteDelegate done, const Scores& scores, ScoreMode mode) {
    client()->ask<Scores>(std::move(tag), done, [=](Server& server, int32_t me, Scores& results) {
        results = server.submit(me, scores, mode);
        return std::ranges::all_of(results, &SCAddScoreData::IsOk);
    });
}

void list(AskTag tag, Completion<Handle> done, bool (*wanted)(const SCTournamentData&), int32_t most = INT32_MAX) {
    client()->ask<Tournaments>(std::move(tag), done, [=](Server& server, int32_t me, Tournaments& listed) {
        for (SCTournamentData& tournament : server.tournaments(me)) {
            if (std::ssize(listed) < most && wanted(tournament)) listed.push_back(std::move(tournament));
        }
        return true;
    });
}

bool hasStarted(const SCTournamentData& tournament) {
    return tournament.StartTime <= client()->connection.serverTime();
}
bool isComing(const SCTournamentData& tournament) { return !hasStarted(tournament); }
bool isJoined(const SCTournamentData& tournament) { return tournament.BoardId >= 0; }

}  // namespace

extern "C" {

void AddScores(uint32_t askId, Text label, AddOrSetScoreCompleteDelegate done, Handle scores) {
    submit({askId, takeIn(label)}, done, handles().copy<Scores>(scores), ScoreMode::Add);
}

void SetScores(uint32_t askId, Text label, AddOrSetScoreCompleteDelegate done, Handle scores) {
    submit({askId, takeIn(label)}, done, handles().copy<Scores>(scores), ScoreMode::Set);
}

void AddScore(uint32_t askId, Text label, AddOrSetScoreCompleteDelegate done, uint32_t boardKey, uint32_t score) {
    submit({askId, takeIn(label)}, done, {{.BoardKey = boardKey, .Value = score}}, ScoreMode::Add);
}

void SetScore(uint32_t askId, Text label, AddOrSetScoreCompleteDelegate done, uint32_t boardKey, uint32_t score) {
    submit({askId, takeIn(label)}, done, {{.BoardKey = boardKey, .Value = score}}, ScoreMode::Set);
}

void GetScores(uint32_t askId, Text label, GetScoreCompleteDelegate done, Handle queries) {
    const auto work = [asked = handles().copy<ScoreQueries>(queries).list](Server& server, int32_t me,
                                                                           PlayerMap& players, Responses& responses) {
        ScoreAnswer answer = server.scores(me, asked);
        players = std::move(answer.players);
        responses = std::move(answer.responses);
        return true;
    };
    client()->ask<PlayerMap, Responses>({askId, takeIn(label)}, done, work);
}

void GetTournament(uint32_t askId, Text label, GetTournamentDelegate done, int32_t tournamentId) {
    client()->ask<OneTournament>({askId, takeIn(label)}, done, [=](Server& server, int32_t me, OneTournament& found) {
        for (SCTournamentData& tournament : server.tournaments(me)) {
            if (tournament.Id == tournamentId) found = std::move(tournament);
        }
        return found.has_value();
    });
}

void JoinTournament(uint32_t askId, Text label, JoinTournamentDelegate done, int32_t tournamentId, int32_t leagueId) {
    client()->ask<OneTournament>({askId, takeIn(label)}, done, [=](Server& server, int32_t me, OneTournament& joined) {
        joined = server.join(me, tournamentId, leagueId);
        return joined.has_value();
    });
}

void GetPlayerTournaments(uint32_t askId, Text label, GetPlayerTournamentsDelegate done) {
    list({askId, takeIn(label)}, done, isJoined);
}

void ListTournaments(uint32_t askId, Text label, ListTournamentsDelegate done) {
    list({askId, takeIn(label)}, done, hasStarted);
}

// The next `amount` to start.
void ListFutureTournaments(uint32_t askId, Text label, ListFutureTournamentsDelegate done, int32_t amount) {
    list({askId, takeIn(label)}, done, isComing, amount);
}

}  // extern "C"
}  // namespace social_sdk
