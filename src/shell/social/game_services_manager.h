#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

/// The player's account with the store's game service.
class GameServicesManager {
public:
    static bool isAuthenticated();

    void InitPlatform() const;
    /// Does nothing for a player who is signed in.
    void LogIn() const;
    /// After a failure, as after `Logout`, the game no longer signs in by itself at start-up.
    void FullLogin() const;
    void Logout() const;

    void SetLeaderboardsScore(std::int64_t score, std::string_view leaderboardId) const;
    void UnlockAchievement(std::string_view achID) const;
    void ShowAchievements() const;
};

}  // namespace corvane
