/*
 * Works out what a won mission earns in coins, stars and chapter progress, and passes it to the
 * profile, trophies and difficulty. The results can be paid from the running session or, if they
 * were cut short, from a saved record. missionResultsOwed takes that record as a snapshot, and
 * payMissionResultsOwed later pays from it alone, because the session may by then belong to
 * another mission. Levels are counted from 0 in the session and the record, while mission numbers
 * start at 1, hence the + 1 where one becomes the other.
 */
#include "ui/mission/results_records.h"

#include "campaign/model/galaxy_campaign.h"
#include "engine/core/format.h"
#include "level/difficulty/difficulty_data.h"
#include "level/mission/mission.h"
#include "level/stars/star_condition_script.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/social/achievement_ids.h"
#include "shell/social/social_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/profile_records.h"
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
    // The exchange sets the profile's flag and returns its old value, so the unlock and the save
    // happen once per profile.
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
    // The thresholds are independent: 200 coins complete the first trophy, and 400 complete both.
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

    // The result does not matter to this trophy or to the artifact ones, while the overheat and
    // planet type trophies need a victory.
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

void recordChapterProgress(int missionNumber, bool completedFirstTime, float lowestHealth) {
    const Ref<GameData> hub = GameData::Instance();
    const int chapter = hub->getCampaign()->GetMissionChapterNumber(missionNumber);
    // A mission ends its chapter when the next one starts right after it: if chapter 3 starts at
    // mission 11, mission 10 ends chapter 2.
    const bool endsChapter = hub->getCampaign()->GetChapterFirstPlanetNumber(chapter + 1) - 1 == missionNumber;

    if (endsChapter && completedFirstTime) {
        TrophiesManager::SetListTrophyProgress(hub->getTrophies()->FinishChapterTrophies, chapter);
        if (Utils::isInArray(chapter, kChaptersBeforeAnOffer)) {
            // The offer is named after the chapter about to begin, so finishing chapter 2
            // registers AchievementOfferChapter3.
            hub->RegisterAchievementForOffer(formatText("AchievementOfferChapter{0}", chapter + 1));
        }
    }

    DifficultyData& difficulty = hub->GetDifficultyData();
    // Missions replayed from another chapter must not affect the difficulty, so they stop here,
    // after any trophy progress above.
    if (chapter != difficulty.CurrentChapterNumber) return;
    // The last mission's performance is registered before the chapter is closed.
    difficulty.RegisterPlayerPerformance(lowestHealth);
    if (!endsChapter) return;
    difficulty.RegisterChapterFinished();
    unlockChapterAchievement(*hub);
}

StarVerdicts judgeStars() {
    const Ref<GameData> hub = GameData::Instance();
    const Mission& mission = *hub->GetCurrentMission();
    StarVerdicts verdicts;
    // Counts only conditions that have a script, so an empty entry takes no flag: if the second of
    // four is empty, the fourth still gets flag 2.
    int flag = 0;
    for (const StarCondition& condition : mission.starConditionsList) {
        const AssetRef<StarConditionScript>& kind = condition.starConditionScript;
        if (!kind || flag == GameData::kStarsPerMission) continue;
        // The condition's value is refreshed before getIsSuccess is asked for the verdict.
        condition.setStarConditionValue();
        const bool isOld = hub->isMissionStarObtained(hub->getSessionLevel(), flag);
        if (!isOld && kind->getIsSuccess()) {
            // With star 0 already held and stars 1 and 2 won now, newStars becomes 2 + 4 = 6,
            // newCount 2 and oldCount 1.
            verdicts.newStars |= 1 << flag;
            ++verdicts.newCount;
        }
        verdicts.oldCount += isOld;
        ++flag;
    }
    // At least one new star is required, so replaying a boss fight whose stars are all held does
    // not count as perfect again.
    verdicts.completesBossFight = verdicts.newCount > 0 &&
                                  verdicts.newCount + verdicts.oldCount == GameData::kStarsPerMission &&
                                  mission.IsBossFight();
    return verdicts;
}

// Nothing is paid here. The caller stores the record, and can call again to refresh it while the
// session changes.
OwedMissionResults missionResultsOwed(int xp) {
    const Ref<GameData> hub = GameData::Instance();
    const StarVerdicts stars = judgeStars();
    return {.level = hub->getSessionLevel(),
            .coins = missionCoins(),
            .xp = xp,
            .gems = hub->getSessionGemCount(),
            .newStars = stars.newStars,
            .completesBossFight = stars.completesBossFight,
            .completedFirstTime = hub->CompletedCurrentLevelFirstTime,
            .lowestHealth = hub->getLowestHealthPercentage()};
}

void payMissionResultsOwed() {
    const Ref<GameData> hub = GameData::Instance();
    // The record is taken out before anything is paid, so a second call finds nothing and cannot
    // pay twice.
    const std::optional<OwedMissionResults> owed = std::exchange(hub->MissionResultsOwed(), std::nullopt);
    if (!owed) return;
    // The record is saved with the win, so its mission is among those completed.
    const bool isWon = owed->level >= 0 && owed->level <= hub->getHighestCompletedLevel();
    if (!isWon || owed->coins < 0 || owed->xp < 0 || owed->gems < 0) {
        Debug::LogWarning("The results that were left owed cannot be read, and are not paid.");
        // Saving here makes the removal last; otherwise the rejected record would be loaded again
        // on the next run.
        return hub->savePlayerData();
    }
    Debug::Log(
        formatText("The results of mission {0} were not paid when they showed: {1} coins, {2} XP and {3} gems are "
                   "paid now.",
                   owed->level + 1, owed->coins, owed->xp, owed->gems));
    for (int star = 0; star < GameData::kStarsPerMission; ++star) {
        // The shift is done before the mask: newStars of 6 gives 0, 1, 1, so stars 1 and 2 are
        // set.
        if (owed->newStars >> star & 1) hub->setMissionStar(owed->level, star);
    }
    if (owed->completesBossFight) {
        TrophiesManager::AddListTrophyProgress(hub->getTrophies()->PerfectBossFightsTrophies, 1);
    }
    if (owed->coins > 0) hub->addCoins(owed->coins, "Gameplay");
    // First completion and lowest health come from the record, as the session's own values may
    // describe a different mission.
    recordChapterProgress(owed->level + 1, owed->completedFirstTime, owed->lowestHealth);
    hub->addXp(owed->xp);
    hub->addGems(owed->gems, "Gameplay");
    // One save covers both the payment and the record's removal, so that a stored profile does not
    // hold one without the other.
    hub->savePlayerData();
}

}  // namespace corvane
