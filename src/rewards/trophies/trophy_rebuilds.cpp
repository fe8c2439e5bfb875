// The part of `TrophiesManager` that works out progress from the rest of the profile.

#include <algorithm>

#include "base/model/base_builder_data.h"
#include "engine/core/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/game_data.h"

namespace corvane {

void TrophiesManager::RetroactivelyActivateTrophies() {
    const Ref<GameData> hub = GameData::Instance();
    const CorvaneTrophies& trophies = *hub->getTrophies();
    hub->SetLastTrophiesRedisRequestTimestamp(0);

    SetListTrophyProgress(trophies.CollectSomethingTrophies, hub->getCoins(), {{"ITEM", "COINS"}});
    SetListTrophyProgress(trophies.CollectSomethingTrophies, hub->getGems(), {{"ITEM", "GEMS"}});
    SetListTrophyProgress(trophies.CollectSomethingTrophies, hub->getCrystals(), {{"ITEM", "CRYSTALS"}});
    SetListTrophyProgress(trophies.CollectSomethingTrophies, hub->getNumberOfStarsFromBossFights(),
                          {{"ITEM", "STARS"}, {"ISBOSSFIGHT", "TRUE"}});
    SetListTrophyProgress(trophies.ReachPlanetTrophies, hub->topMissionNumber() + 1);
    SetListTrophyProgress(trophies.PerfectBossFightsTrophies, hub->getNumberOfBossMissionsWithThreeStars());
    SetListTrophyProgress(trophies.AdvanceInEventsTrophies, hub->getPlayerRankLevel());
    if (hub->isTutorialCompleted()) SetTrophyProgressToCompleted(trophies.FinishTutorial);

    for (const char* id : {"TESLA_GUN", "HEALTH_PACK", "GRENADE"}) {
        const AssetRef<Skill> skill = hub->getSkills()->SkillsDictionary.valueOr(id);
        if (skill && !skill->IsLocked())
            SetListTrophyProgress(trophies.LevelUpItemsTrophies, hub->getSkillLevel(id) + 1, {{"ID", id}});
    }
}

void TrophiesManager::RetroactivelyActivateBaseBuildingTrophies() {
    constexpr int kLevelsPerBand = 3;
    const Ref<GameData> hub = GameData::Instance();
    const std::vector<BaseBuilderSlotData>& slots = hub->GetBaseBuilderData().Slots;

    // Each trophy looks up its own band, so a saved level that is absurdly high costs nothing.
    for (const AssetRef<Trophy>& trophy : hub->getTrophies()->UpgradeBaseBuildingsTrophies) {
        const auto condition = std::ranges::find(trophy->Conditions, "LEVEL", &TrophyCondition::ConditionName);
        const std::optional<int> band =
            condition == trophy->Conditions.end() ? std::nullopt : parseInt(condition->ConditionValue);
        if (!band || *band % kLevelsPerBand != 0) continue;

        const auto buildings =
            std::ranges::count_if(slots, [&](const BaseBuilderSlotData& slot) { return slot.Level >= *band; });
        if (buildings > 0) SetTrophyProgress(trophy, static_cast<int>(buildings));
    }
}

}  // namespace corvane
