#pragma once

#include "backend/asks/score_asks.h"
#include "engine/core/callback.h"

namespace corvane {

/// The boards of the backend. Each ask answers through its response once it has finished, whether or not it succeeded;
/// without a backend client nothing is asked, and nothing answers.
class KVELLeaderboardData {
public:
    using ScoresResponse = Callback<GetScoresAsk&>;
    using ScoreResponse = Callback<AddScoresAskBase&>;

    /// The player's own row of the board.
    void GetPlayerScore(int leaderboardId, ScoresResponse response);
    /// Replaces the player's score on the board.
    void SetScore(int leaderboardId, int score, ScoreResponse response);
    /// The rows from position `first` up to `last`, which is not included.
    void GetScores(int leaderboardId, int first, int last, ScoresResponse response);

private:
    static bool hasClient();
};

}  // namespace corvane
