#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

/// The offer of a purchase that the store may still deliver, after a restart too: its name, its product, the asset
/// names of its goods, the goods that are no assets, each as JSON, and for a link's bundle the link.
struct KeptPurchaseOffer {
    static void describe(Type<KeptPurchaseOffer>& type);

    std::string name;
    std::string productId;
    std::vector<std::string> items;
    std::vector<std::string> goods;
    std::string link;
};

using StringSavedTrophyDataDictionary = SerializableDictionary<std::string, SavedTrophyData>;

}  // namespace corvane
