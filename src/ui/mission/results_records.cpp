#include "ui/mission/results_records.h"

#include "campaign/model/galaxy_campaign.h"
#include "engine/core/format.h"
#include "level/difficulty/difficulty_data.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/social/achievement_ids.h"
#include "shell/social/social_manager.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int kCoinsForFirstTrophy = 200;
constexpr int kCoinsForSecondTrophy = 400;
constexpr std::array kChaptersBeforeAnOffer{2, 5, 8, 11};

std::string planetWord(PlanetIds planet) {
    switch (planet) {
        case PlanetIds::PLANET_JUNGLE: return "JUNGLE";
        case PlanetIds::PLANET_DESERT: return "DESERT";
        case PlanetIds::PLANET_ICE: return "ICE";
        case PlanetIds::PLANET_LAVA: return "LAVA";
        default: return "";
    }
}

void unlockChapterAchievement(GameData& hub) {
    if (std::exchange(hub.AchievementRealCorvaneUnlocked(), true)) return;
    SocialManager::Instance()->UnlockAchievement(AchievementIds::kRealCorvane);
    hub.savePlayerData();
}

}  // namespace

int missionCoins() {
    const Ref<GameData> hub = GameData::Instance();
    return hub->getSessionMandatoryObjectivesCoins() + hub->getSessionOptionalObjectivesCoins() +
           hub->getSessionEnemyCoins();
}

void checkCoinTrophies() {
    const CorvaneTrophies& trophies = *GameData::Instance()->getTrophies();
    const int coins = missionCoins();
    if (coins >= kCoinsForFirstTrophy)
        TrophiesManager::SetTrophyProgressToCompleted(trophies.GatherCoinsSingleMissionA);
    if (coins >= kCoinsForSecondTrophy)
        TrophiesManager::SetTrophyProgressToCompleted(trophies.GatherCoinsSingleMissionB);
}

void checkTrophies(bool isSuccess) {
    const Ref<GameData> hub = GameData::Instance();
    const CorvaneTrophies& trophies = *hub->getTrophies();
    const TrophyConditions onThisPlanet{{"PLANET_ID", planetWord(hub->getSessionPlanet())}};

    if (hub->isWithoutRobotDeath()) TrophiesManager::SetTrophyProgressToCompleted(trophies.DontLetRobotDie);
    if (isSuccess && hub->isWithoutOverheat()) TrophiesManager::AddListTrophyProgress(trophies.DontOverheatTrophies, 1);
    if (hub->getSessionArtifactCollected()) {
        TrophiesManager::AddListTrophyProgress(trophies.GetArtifactsTrophies, 1);
        TrophiesManager::AddListTrophyProgress(trophies.GetArtifactsFromPlanetTypeTrophies, 1, onThisPlanet);
        TrophiesManager::SetListTrophyProgress(trophies.GetArtifactFromPlanetTrophies, 1,
                                               {{"PLANET_NUMBER", std::to_string(hub->getSessionLevel() + 1)}});
    }
    if (isSuccess) TrophiesManager::AddListTrophyProgress(trophies.EndPlanetTypeTrophies, 1, onThisPlanet);
}

void recordChapterProgress() {
    const Ref<GameData> hub = GameData::Instance();
    const int missionNumber = hub->getSessionLevel() + 1;
    const int chapter = hub->getCampaign()->GetMissionChapterNumber(missionNumber);
    const bool endsChapter = hub->getCampaign()->GetChapterFirstPlanetNumber(chapter + 1) - 1 == missionNumber;

    if (endsChapter && hub->CompletedCurrentLevelFirstTime) {
        TrophiesManager::SetListTrophyProgress(hub->getTrophies()->FinishChapterTrophies, chapter);
        if (Utils::isInArray(chapter, kChaptersBeforeAnOffer)) {
            hub->RegisterAchievementForOffer(formatText("AchievementOfferChapter{0}", chapter + 1));
        }
    }

    DifficultyData& difficulty = hub->GetDifficultyData();
    if (chapter != difficulty.CurrentChapterNumber) return;
    difficulty.RegisterPlayerPerformance(hub->getLowestHealthPercentage());
    if (!endsChapter) return;
    difficulty.RegisterChapterFinished();
    unlockChapterAchievement(*hub);
}

}  // namespace corvane
