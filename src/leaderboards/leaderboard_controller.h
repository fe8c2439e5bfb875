#pragma once

namespace corvane {

struct LiveEvent;

/// The game's one way to the backend's boards and tournaments.
class LeaderboardController {
public:
    /// Joins the player to the current period of the event's tournament, in his league for the event, and puts the
    /// score on that room's board in place of what he had there. The outcome is logged. False when there is no
    /// backend to ask.
    static bool SubmitLiveEventScore(const LiveEvent& event, int score);
};

}  // namespace corvane
