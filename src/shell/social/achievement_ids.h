#pragma once

#include <string_view>

namespace corvane {

/// What the store's game service calls the achievements.
struct AchievementIds {
    static constexpr std::string_view kRookie = "achievement_rookie";
    static constexpr std::string_view kHunter = "achievement_hunter";
    static constexpr std::string_view kRealCorvane = "achievement_real_corvane";
    static constexpr std::string_view kExplorer = "achievement_explorer";
    static constexpr std::string_view kPragmatic = "achievement_pragmatic";
};

}  // namespace corvane
