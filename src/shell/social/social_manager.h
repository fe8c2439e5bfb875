#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/social/game_services_manager.h"
#include "state/persistent.h"

namespace corvane {

/// The player's accounts with the social network and with the store's game service.
class SocialManager : public Persistent<SocialManager> {
public:
    static void describe(Type<SocialManager>& type);

    /// Starts both accounts, and with them the backend. The loading gate calls it once.
    void Init();

    void InitGameServices() { currentGameServicesManager.InitPlatform(); }
    void LogInGameServices() { currentGameServicesManager.LogIn(); }
    void LogoutGameServices() { currentGameServicesManager.Logout(); }
    void InitSocialNetwork();
    void CheckSocialNetworkAutoLogin();

    /// One of `AchievementIds`.
    void UnlockAchievement(std::string_view achID) { currentGameServicesManager.UnlockAchievement(achID); }
    void ShowAchievements() { currentGameServicesManager.ShowAchievements(); }
    void SetLeaderboardsScore(std::string_view leaderboardId, std::int64_t score) {
        currentGameServicesManager.SetLeaderboardsScore(score, leaderboardId);
    }

    /// The leaderboard of the highest mission completed.
    std::string campaignLeaderboardId;

private:
    void onCreate() override;

    GameServicesManager currentGameServicesManager;
};

}  // namespace corvane
