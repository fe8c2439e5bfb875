/*
 * Passes calls on to the game service and keeps the saved sign-in preference in step with their
 * outcome. Login answers and logouts both end in `recordSignIn`, which updates the player's data
 * and the crash report's state together. The manager holds no data of its own, so any instance
 * acts on the same account.
 */
#include "shell/social/game_services_manager.h"

#include "services/accounts/game_service.h"
#include "services/services.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// The stored flag is the reverse of the argument: a success stores false, which lets the next
// start sign in again, and a failure or a logout stores true.
void recordSignIn(bool isSignedIn, std::string_view breadcrumb) {
    GameData& hub = *GameData::Instance();
    hub.SetDoNotAutomaticallyAuthGameServices(!isSignedIn);
    hub.savePlayerData();
    CrashReportHelper::SetKeyValue("GPGS_Logged_In", isSignedIn);
    CrashReportHelper::Log(breadcrumb);
}

}  // namespace

bool GameServicesManager::isAuthenticated() { return service<GameService>().isAuthenticated(); }

void GameServicesManager::InitPlatform() const { service<GameService>().activate({.debugLog = true}); }

void GameServicesManager::LogIn() const {
    if (!isAuthenticated()) FullLogin();
}

void GameServicesManager::FullLogin() const {
    service<GameService>().authenticate([](bool success) {
        recordSignIn(success,
                     success ? "User logged to Google Play Games" : "User failed to login to Google Play Games");
    });
}

// Recorded even when nobody is signed in, so giving up on a pending sign-in also turns the
// automatic one off.
void GameServicesManager::Logout() const {
    if (isAuthenticated()) service<GameService>().signOut();
    recordSignIn(false, "User logged out from Google PLay Games");
}

void GameServicesManager::SetLeaderboardsScore(std::int64_t score, std::string_view leaderboardId) const {
    service<GameService>().reportScore(leaderboardId, score);
}

void GameServicesManager::UnlockAchievement(std::string_view achID) const {
    // The id is copied into the callback, because the view's text may be gone when the answer
    // arrives.
    service<GameService>().unlockAchievement(achID, Callback<bool>::unowned([id = std::string(achID)](bool success) {
                                                 if (!success)
                                                     Debug::LogErrorFormat("Failed to unlock the achievement {0}", id);
                                             }));
}

void GameServicesManager::ShowAchievements() const {
    service<GameService>().showAchievements([](GameServiceStatus status) {
        if (status != GameServiceStatus::NotAuthorized) return;
        // The player signed out inside the screen: the game signs out as well.
        Debug::LogError("The achievements screen answered that the player is not signed in: signing out");
        GameServicesManager().Logout();
    });
}

}  // namespace corvane
