#pragma once

#include <cstdint>
#include <string>

#include "rewards/trophies/saved_trophy_data.h"
#include "state/profile/serializable_dictionary.h"

namespace corvane {

/// One slot of the daily or calendar tasks.
struct DailyTasksPlayerData {
    static void describe(Type<DailyTasksPlayerData>& type);

    /// Empty while the slot holds no task.
    std::string id;
    /// On the player's clock.
    std::int64_t startTime = 0;
};

struct LastTournamentResult {
    static void describe(Type<LastTournamentResult>& type);

    int playerPosition = -1;
    int playerScore = 0;
    int tournamentId = -1;
    int eventLevel = -1;
    int kvelAccountId = -1;
};

using StringSavedTrophyDataDictionary = SerializableDictionary<std::string, SavedTrophyData>;

}  // namespace corvane
