/*
 * Gathers the trophies, spread over many named fields, into one dictionary by id, and looks up the
 * skill rewards for trophy collections. Loading the asset fills the dictionary at once, while the
 * reward amounts are read from the remote configuration whenever the active scene changes.
 */
#include "rewards/trophies/corvane_trophies.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/fields_of_type.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/skill.h"

namespace corvane {

void CollectionsReward::describe(Type<CollectionsReward>& type) { DESCRIBE_FIELDS(type, skillID, skill, amount, tier); }

void CorvaneTrophies::describe(Type<CorvaneTrophies>& type) {
    DESCRIBE_FIELDS(type, KillEnemiesTrophies, KillEliteEnemiesOnChapters12AndUpTrophies, KillDeriziTrophies,
                    KillBossesTrophies, KillConcreteBossesTrophies, LevelUpItemsTrophies, LevelUpSkills,
                    CollectSomethingTrophies, SpendSomethingTrophies, ReachPlanetTrophies, FinishChapterTrophies,
                    AdvanceInEventsTrophies, PerfectBossFightsTrophies, UpgradeBaseBuildingsTrophies,
                    BeFirstInHordeTrophies, AllStarsInChapterTrophies, GetArtifactsTrophies,
                    GetArtifactsFromPlanetTypeTrophies, GetArtifactFromPlanetTrophies, IsBossFightTropies,
                    EndPlanetTypeTrophies, DontOverheatTrophies);
    DESCRIBE_FIELDS(type, FinishTutorial, FinishEventFlawless, SoManyKills, DontLetRobotDie, KillBossWithoutShooting,
                    ExchangeGemsForCoins, ChangePlayerName, FinishEveryLiveEvent, ReviveTwice);
    DESCRIBE_FIELDS(type, ClaimCrystals, PlayEvent, GetTrophy, KillEnemiesSingleMissionA, KillEnemiesSingleMissionB,
                    GatherCoinsSingleMissionA, GatherCoinsSingleMissionB);
    DESCRIBE_FIELDS(type, BronzeTier, SilverTier, GoldTier, rewardsForCollection);
}

void CorvaneTrophies::onLoad() {
    initialize();
    Scenes::activeChanged().add(this, &CorvaneTrophies::updateVariables);
}

void CorvaneTrophies::initialize() {
    // Cleared first, so that calling this again does not take every trophy for a duplicate.
    TrophiesDictionary.clear();
    const auto add = [this](const TrophyList& trophies) {
        for (const AssetRef<Trophy>& trophy : trophies) {
            // Unset fields and list entries are skipped. The same trophy placed in two fields also
            // counts as a duplicate and throws.
            if (trophy && !TrophiesDictionary.insert(trophy->Id, trophy))
                throw std::runtime_error("the trophy " + trophy->Id + " occurs twice");
        }
    };
    add(fieldsOfType<AssetRef<Trophy>>(*this));
    std::ranges::for_each(fieldsOfType<TrophyList>(*this), add);
}

void CorvaneTrophies::updateVariables() {
    for (CollectionsReward& reward : rewardsForCollection) {
        // The present amount is the fallback, so a reward without a remote value keeps what it
        // had. Each record must have its skill set, since the skill's id is the attribute name.
        reward.amount =
            RemoteConfigManager::GetNonNegativeResourceAttribute("TrophyRoomRewards", reward.skill->Id, reward.amount);
    }
}

CollectionsReward CorvaneTrophies::GetRewardInformations(const AssetRef<Skill>& skill) const {
    // The first record for the skill wins, and the caller gets a copy. Without a match the copy
    // has a null skill and an amount of 0.
    const auto reward = std::ranges::find(rewardsForCollection, skill, &CollectionsReward::skill);
    return reward == rewardsForCollection.end() ? CollectionsReward{} : *reward;
}

}  // namespace corvane
