/*
 * Puts the time of a won match on a tournament's board through a chain of asks, each started in
 * the answer to the one before: join the tournament, read the player's own row, then send the
 * score if it is an improvement. The ids and the time travel by value in the callbacks, which may
 * run after the starting function has returned. A failed step logs a warning and ends the chain.
 */
#include "leaderboards/leaderboard_controller.h"

#include <algorithm>

#include "backend/client/social_sdk.h"
#include "engine/core/format.h"
#include "leaderboards/kvel_leaderboard_data.h"
#include "live_events/live_event.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// Far longer than any match: more than eleven days.
constexpr int kTimeAllowance = 1'000'000;

/// Also for the crash reports.
void warnOfFailedAsk(const std::string& what) {
    CrashReportHelper::SetKeyValue("LiveEventAsksProblems", true);
    Debug::LogWarning(what);
}

void reportScore(int tournament, AddScoresAskBase& sent) {
    if (!sent.Result_Succeded) return warnOfFailedAsk(formatText("Tournament {0} did not take the score", tournament));
    CrashReportHelper::SetKeyValue("PlayerScoreSent", true);
    const SCAddScoreData score = sent.Result_Scores.GetArrayElementCopy(0);
    // Places come counted from 0, so the first is logged as 1.
    Debug::Log(formatText("Tournament {0} has the time {1} s at place {2}", tournament,
                          LeaderboardController::timeOfScore(static_cast<int>(score.Value())),
                          score.NewPosition() + 1));
}

/// None when the player has no row on the board yet.
std::optional<int> ownTimeIn(GetScoresAsk& answer) {
    // One player and one board were asked for, so the first row found is his.
    for (const SCGetScoresResponse& response : answer.Result_ScoreResponses) {
        for (const SCBoardPlayer& row : response.GetBoardsCopy().GetArrayElementCopy(0).GetPlayerDataCopy()) {
            return LeaderboardController::timeOfScore(static_cast<int>(row.ScoreValue()));
        }
    }
    return std::nullopt;
}

void submitIfShorter(int tournament, int board, int seconds) {
    KVELLeaderboardData().GetPlayerScore(
        board, KVELLeaderboardData::ScoresResponse::unowned([=](GetScoresAsk& own) {
            // Ends here because his best time is unknown, and sending could replace a shorter one.
            if (!own.Result_Status) {
                return Debug::LogWarning(formatText("Tournament {0} did not give the player's row", tournament));
            }
            // With a best of 90 s, a time of 90 or 95 is dropped and 89 is sent. Without a row any
            // time is sent.
            if (const std::optional<int> best = ownTimeIn(own); best && *best <= seconds) {
                return Debug::Log(formatText("Tournament {0} keeps the shorter time {1} s", tournament, *best));
            }
            KVELLeaderboardData().SetScore(board, LeaderboardController::scoreOfTime(seconds),
                                           KVELLeaderboardData::ScoreResponse::unowned(
                                               [=](AddScoresAskBase& sent) { reportScore(tournament, sent); }));
        }));
}

}  // namespace

// 90 s become 999,910 and 80 s become 999,920. A time beyond the allowance scores 0, so only times
// from 0 up to the allowance convert back exactly.
int LeaderboardController::scoreOfTime(int seconds) { return std::clamp(kTimeAllowance - seconds, 0, kTimeAllowance); }

int LeaderboardController::timeOfScore(int score) { return kTimeAllowance - score; }

// True means only that joining was asked for, not that the time reached the board.
bool LeaderboardController::SubmitLiveEventTime(const LiveEvent& event, int seconds) {
    if (!SocialSDK::Instance()) {
        Debug::LogWarning("There is no backend to hand the time to");
        return false;
    }
    const int tournament = event.tournamentId;
    // Leagues count from 1 on the backend, and from 0 in the profile.
    const int league = GameData::Instance()->getTournamentLeagueIndex(event.eventType, event.eventLevel) + 1;
    const auto joined = [tournament, seconds](JoinTournamentAsk& ask) {
        if (!ask.Result_Succeded) {
            return warnOfFailedAsk(formatText("Tournament {0} could not be joined for its score", tournament));
        }
        CrashReportHelper::SetKeyValue("PlayerJoinedTournament", true);
        submitIfShorter(tournament, ask.Result_Tournament.BoardId(), seconds);
    };
    SocialSDK::RunAsk<JoinTournamentAsk>(
        [&](JoinTournamentAsk& ask) {
            ask.TournamentID = tournament;
            ask.LeagueID = league;
        },
        Callback<JoinTournamentAsk&>::unowned(joined));
    return true;
}

}  // namespace corvane
