#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/data/type.h"

namespace corvane {

CORVANE_ENUM(LeaderboardStatus, None, Increase, Decrease);

/// A leaderboard as the player last saw it, by backend account id, so that the next visit can show who has moved.
struct LeaderboardLayout {
    static void describe(Type<LeaderboardLayout>& type);

    OrderedMap<std::uint32_t, int> playersPositions;
    OrderedMap<std::uint32_t, LeaderboardStatus> playersStatus;
};

/// The layouts of all leaderboards, by id, as the settings store holds them.
struct LeaderboardLayouts {
    static constexpr std::string_view kSettingsKey = "leaderboards";

    /// Empty when what is stored cannot be read.
    static OrderedMap<int, LeaderboardLayout> loadLeaderboardsLayouts();
    static void store(const OrderedMap<int, LeaderboardLayout>& layouts);
};

}  // namespace corvane
