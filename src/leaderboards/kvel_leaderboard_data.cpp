/*
 * Sends reads and writes of leaderboard scores to the backend as asks, each filled in by one
 * lambda and answered through a callback. The filling lambdas hold the arguments by reference, so
 * they must run before `RunAsk` returns.
 */
#include "leaderboards/kvel_leaderboard_data.h"

#include "backend/client/social_sdk.h"
#include "engine/core/text.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr uint8_t kRequestId = 1;

}  // namespace

bool KVELLeaderboardData::hasClient() {
    if (SocialSDK::Instance()) return true;
    Debug::LogWarning("There is no backend to ask for leaderboards");
    return false;
}

void KVELLeaderboardData::GetPlayerScore(int leaderboardId, ScoresResponse response) {
    if (!hasClient()) return;
    SocialSDK::RunAsk<GetScoresAsk>(
        [&](GetScoresAsk& ask) { ask.RequestCollection.RequestPlayer(kRequestId, {leaderboardId}); }, response);
}

void KVELLeaderboardData::SetScore(int leaderboardId, int score, ScoreResponse response) {
    if (!hasClient()) return;
    // The response is wrapped because it takes the base class of this ask; the wrapper copies it,
    // as it outlives this call.
    SocialSDK::RunAsk<SetSingleScoreAsk>(
        [&](SetSingleScoreAsk& ask) {
            ask.BoardKey = static_cast<uint32_t>(leaderboardId);
            // The cast is unsigned, so a score must be 0 or more.
            ask.Score = static_cast<uint32_t>(score);
        },
        Callback<SetSingleScoreAsk&>::unowned([response](SetSingleScoreAsk& done) { response(done); }));
}

void KVELLeaderboardData::GetScores(int leaderboardId, int first, int last, ScoresResponse response) {
    if (!hasClient()) return;
    SocialSDK::RunAsk<GetScoresAsk>(
        [&](GetScoresAsk& ask) {
            // The range is a start and a count: first 10 and last 20 ask for ten rows, 10 to 19.
            ask.RequestCollection.RequestRange(kRequestId, toText(first), toText(last - first), {leaderboardId});
        },
        response);
}

}  // namespace corvane
