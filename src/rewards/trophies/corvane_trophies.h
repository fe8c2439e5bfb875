#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "rewards/trophies/trophy.h"

namespace corvane {

class Skill;

/// A skill that the player gets for finishing enough trophies of one tier.
struct CollectionsReward {
    static void describe(Type<CollectionsReward>& type);

    std::string skillID;
    AssetRef<Skill> skill;
    int amount = 0;
    AssetRef<TrophyTier> tier;
};

/// Every trophy, each in the one field that names the game event it listens to. Report events with `TrophiesManager`.
class CorvaneTrophies : public Asset {
public:
    static void describe(Type<CorvaneTrophies>& type);

    /// Rebuilds `TrophiesDictionary`: the single trophies, then the lists. Throws when an id occurs twice.
    void initialize();
    void updateVariables();
    /// An empty record when no collection gives that skill.
    CollectionsReward GetRewardInformations(const AssetRef<Skill>& skill) const;

    TrophyList KillEnemiesTrophies, KillEliteEnemiesOnChapters12AndUpTrophies, KillDeriziTrophies, KillBossesTrophies,
        KillConcreteBossesTrophies, LevelUpItemsTrophies, LevelUpSkills, CollectSomethingTrophies,
        SpendSomethingTrophies, ReachPlanetTrophies, FinishChapterTrophies, AdvanceInEventsTrophies,
        PerfectBossFightsTrophies, UpgradeBaseBuildingsTrophies, BeFirstInHordeTrophies, AllStarsInChapterTrophies,
        GetArtifactsTrophies, GetArtifactsFromPlanetTypeTrophies, GetArtifactFromPlanetTrophies, IsBossFightTropies,
        EndPlanetTypeTrophies, DontOverheatTrophies;
    AssetRef<Trophy> FinishTutorial, FinishEventFlawless, SoManyKills, DontLetRobotDie, KillBossWithoutShooting,
        ExchangeGemsForCoins, ChangePlayerName, FinishEveryLiveEvent, ReviveTwice;
    TrophyList ClaimCrystals, PlayEvent, GetTrophy, KillEnemiesSingleMissionA, KillEnemiesSingleMissionB,
        GatherCoinsSingleMissionA, GatherCoinsSingleMissionB;

    AssetRef<TrophyTier> BronzeTier, SilverTier, GoldTier;
    std::vector<CollectionsReward> rewardsForCollection;
    OrderedMap<std::string, AssetRef<Trophy>> TrophiesDictionary;

private:
    void onLoad() override;
};

}  // namespace corvane
