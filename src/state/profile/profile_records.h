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

/// What a won mission's results still owe the player. It is saved with the win and dropped in the save of the
/// results that pay it, so that a run that ends in between pays it at the next launch.
struct OwedMissionResults {
    static void describe(Type<OwedMissionResults>& type);
    bool operator==(const OwedMissionResults&) const = default;

    /// The mission's index.
    int level = -1;
    int coins = 0;
    int xp = 0;
    int gems = 0;
    /// Bit k for each star condition k that the mission has won, and that the profile did not hold before.
    int newStars = 0;
    /// Whether the new stars made up the three of a boss fight.
    bool completesBossFight = false;
    bool completedFirstTime = false;
    /// The lowest health fraction of the mission, which the difficulty takes in.
    float lowestHealth = 0;
};

/// A chest that the player has won and that has not been opened yet. `chest` is its resource path.
struct OwedChest {
    static void describe(Type<OwedChest>& type);

    std::string chest;
    int forcedTokensCount = 0;
    /// The mission's planet, for a chest whose size goes by it; 0 for one that goes by the player's level.
    int planetNumber = 0;
};

/// The coins and refunds of an opened chest, whose cards are in the profile, that its Continue has not paid yet.
struct OwedChestCoins {
    static void describe(Type<OwedChestCoins>& type);

    /// The chest's name, for analytics.
    std::string source;
    int coins = 0;
    int refundedCoins = 0;
    int refundedGems = 0;
};

using StringSavedTrophyDataDictionary = SerializableDictionary<std::string, SavedTrophyData>;

}  // namespace corvane
