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
    if (slots.empty()) return;
    const TrophyList& trophies = hub->getTrophies()->UpgradeBaseBuildingsTrophies;

    const auto bandOf = [](const BaseBuilderSlotData& slot) { return slot.Level / kLevelsPerBand * kLevelsPerBand; };
    // A band from 0 up counts the slots at it or above; a band below 0 only its own.
    const auto slotsAt = [&](int band) {
        return static_cast<int>(std::ranges::count_if(slots, [&](const BaseBuilderSlotData& slot) {
            return band < 0 ? bandOf(slot) == band : bandOf(slot) >= band;
        }));
    };

    // The bands of the slots, in the order they first appear, then the bands from 0 to the top that no slot is at,
    // rising. Those between are not walked one by one, since a corrupt saved level would make that endless. Only the
    // ones that can change a trophy are taken: the first of each run of bands holding the same slots, and those that
    // a trophy names.
    std::vector<int> bands;
    for (const BaseBuilderSlotData& slot : slots) {
        if (std::ranges::find(bands, bandOf(slot)) == bands.end()) bands.push_back(bandOf(slot));
    }
    const int topBand = std::ranges::max(bands);
    std::vector<int> between = {0};
    for (const int band : bands) {
        if (band >= 0 && band < topBand) between.push_back(band + kLevelsPerBand);
    }
    for (const AssetRef<Trophy>& trophy : trophies) {
        for (const TrophyCondition& condition : trophy->Conditions) {
            const std::optional<int> band =
                condition.ConditionName == "LEVEL" ? parseInt(condition.ConditionValue) : std::nullopt;
            if (band && toText(*band) == condition.ConditionValue && *band % kLevelsPerBand == 0)
                between.push_back(*band);
        }
    }
    std::ranges::sort(between);
    for (const int band : between) {
        if (band >= 0 && band <= topBand && std::ranges::find(bands, band) == bands.end()) bands.push_back(band);
    }

    for (const AssetRef<Trophy>& trophy : trophies) {
        for (const int band : bands) {
            if (const int count = slotsAt(band); count >= 1)
                SetTrophyProgress(trophy, count, {{"LEVEL", toText(band)}});
        }
    }
}

}  // namespace corvane
