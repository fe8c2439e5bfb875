#pragma once

#include <string_view>

#include "state/persistent.h"

namespace corvane {

/// The player's accounts with the social network and with the store's game service.
class SocialManager : public Persistent<SocialManager> {
public:
    /// Starts both accounts, and with them the backend. The loading gate calls it once.
    void Init();
    /// One of `AchievementIds`.
    void UnlockAchievement(std::string_view achID);
};

}  // namespace corvane
