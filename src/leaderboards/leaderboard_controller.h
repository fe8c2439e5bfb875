#pragma once

namespace corvane {

struct LiveEvent;

/// The game's one way to the backend's boards and tournaments.
class LeaderboardController {
public:
    /// Joins the player to the current period of the event's tournament, in his league for the event, and puts the
    /// time of a won match, in whole seconds, on that room's board unless he has a shorter one there already. The
    /// outcome is logged. False when there is no backend to ask.
    static bool SubmitLiveEventTime(const LiveEvent& event, int seconds);

    /// A board ranks its highest score first, and the quicker of two won matches is the better: a time goes onto the
    /// board as what it leaves of a fixed allowance, so that a shorter one stands higher. Never below 0.
    static int scoreOfTime(int seconds);
    static int timeOfScore(int score);
};

}  // namespace corvane
