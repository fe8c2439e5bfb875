#pragma once

#include "engine/scene/routine.h"
#include "state/hub/accessor_family.h"

namespace corvane {

struct CustomReward;

/// The ladder of ranks that live events pay into. Rank levels count from 0 and only rise.
class GameDataRanks : public AccessorFamily<GameDataRanks> {
public:
    struct PlayerRankConfig {
        static void describe(Type<PlayerRankConfig>& type);

        std::string rankName;
        std::string rankIconPath;
    };

    static void describe(Type<GameDataRanks>& type);

    /// Points beyond the top rank are dropped.
    void addPlayerRankPoints(int rankPoints);
    int getPlayerRankLevel() const;
    /// Towards the next rank.
    int getPlayerRankPoints() const;
    int getPlayerTotalRankPoints() const;
    /// The cost of the one climb that ends at that rank; the largest int when there is no such climb.
    int getRankPointsToLevel(int rankLevel);

    int getPlayerMaxRankLevel() const { return static_cast<int>(_ranks.size()) - 1; }
    const std::vector<PlayerRankConfig>& GetAllRanks() const { return _ranks; }
    /// A level beyond the ladder reads as its nearest end.
    const std::string& getPlayerRankName(int rankLevel) const { return rankAt(rankLevel).rankName; }
    const std::string& getPlayerRankIconPath(int rankLevel) const { return rankAt(rankLevel).rankIconPath; }
    std::string getPlayerRankSmallIconPath(int rankLevel) const { return getPlayerRankIconPath(rankLevel) + "_s"; }

    /// An item that the player has already paid for turns into gems. Empty for a rank without a reward.
    CustomReward getPlayerRankReward(int rankLevel, bool checkPlayerRankLevel = false);
    /// Climbs as far as changed thresholds allow, and grants the items of the ranks reached. Waits for remote
    /// configuration if need be.
    void migrateRankRewards();
    int getPlayerRankRewardGiven() const;
    void setPlayerRankRewardGiven(int value);
    bool shouldShowRankUpPopup() const { return getPlayerRankRewardGiven() < getPlayerRankLevel(); }

    /// These reread the tables, which are otherwise kept from the first use after remote configuration has arrived.
    void initPlayerRankPointsThresholds();
    void initPlayerRankRewards();

    bool DebugDisableRankUpPopup = false;

private:
    const PlayerRankConfig& rankAt(int rankLevel) const;
    void readTablesIfNeeded();
    void sendChangedRankEvent(int prevRank) const;
    Routine catchUpWithRemoteTables();

    std::vector<PlayerRankConfig> _ranks;

    std::vector<int> _playerRankPointsThresholds;
    /// As texts for `CustomReward`; the first is the reward of rank 1.
    std::vector<std::string> _playerRankRewards;
    bool tablesAreFinal = false;
};

}  // namespace corvane
