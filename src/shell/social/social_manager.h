#pragma once

#include <string_view>

#include "state/util/scene_singleton.h"

namespace corvane {

/// The player's accounts with the social network and with the store's game service.
class SocialManager : public SceneSingleton<SocialManager> {
public:
    /// One of `AchievementIds`.
    void UnlockAchievement(std::string_view achID);
};

}  // namespace corvane
