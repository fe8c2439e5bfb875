#include "leaderboards/leaderboard_controller.h"

#include "backend/client/social_sdk.h"
#include "engine/core/format.h"
#include "leaderboards/kvel_leaderboard_data.h"
#include "live_events/live_event.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

void reportScore(int tournament, AddScoresAskBase& sent) {
    if (!sent.Result_Succeded)
        return Debug::LogWarning(formatText("Tournament {0} did not take the score", tournament));
    const SCAddScoreData score = sent.Result_Scores.GetArrayElementCopy(0);
    Debug::Log(formatText("Tournament {0} has the score {1} at place {2}", tournament, score.Value(),
                          score.NewPosition() + 1));
}

}  // namespace

bool LeaderboardController::SubmitLiveEventScore(const LiveEvent& event, int score) {
    if (!SocialSDK::Instance()) {
        Debug::LogWarning("There is no backend to hand the score to");
        return false;
    }
    const int tournament = event.tournamentId;
    // Leagues count from 1 on the backend, and from 0 in the profile.
    const int league = GameData::Instance()->getTournamentLeagueIndex(event.eventType, event.eventLevel) + 1;
    const auto joined = [tournament, score](JoinTournamentAsk& ask) {
        if (!ask.Result_Succeded) {
            return Debug::LogWarning(formatText("Tournament {0} could not be joined for its score", tournament));
        }
        KVELLeaderboardData().SetScore(ask.Result_Tournament.BoardId(), score,
                                       Callback<AddScoresAskBase&>::unowned(
                                           [tournament](AddScoresAskBase& sent) { reportScore(tournament, sent); }));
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
