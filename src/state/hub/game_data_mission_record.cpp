/*
 * Adds up what happens in a mission and reads the sums back. Most events go into the session
 * record, while kills, deaths, used items and mission starts also feed lifetime totals in the
 * profile. Kill and objective reports ask the hub for the player's level and for what is already
 * completed, so their result depends on when they are made. The getters only read, and no method
 * here asks for a save itself.
 */
#include "enemies/boss/boss_enemy_handler.h"
#include "enemies/elite_enemy_handler.h"
#include "enemies/enemy_config.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/session_data.h"

namespace corvane {
namespace {

// Maps a gear slot to its session counter by pointer to member, so recordItemUsed and getItemUsed
// share one table. Its length also sets the range that isGearSlot accepts.
constexpr int SessionData::* kGearUseCounts[] = {&SessionData::skillIndex0ButtomUse, &SessionData::skillIndex1ButtomUse,
                                                 &SessionData::skillIndex2ButtomUse};

constexpr int kKillsForFirstTrophies = 50;
constexpr int kKillsForSecondTrophies = 150;
constexpr int kSoManyKills = 200;

// Elites and bosses are sorted out before the table lookup, so one without a row logs no error.
// For the rest, a base of 10 XP and a curve value of 2.6 at the player's level give 10 + 3 = 13.
int xpForKill(EnemyIds id, const SceneObject& enemyObject, int playerLevel) {
    if (enemyObject.find<EliteEnemyHandler>() || enemyObject.find<BossEnemyHandler>()) return 0;
    const EnemySpecs* enemy = EnemyConfig::getSpecs(id);
    if (!enemy) {
        Debug::LogError("The enemy table has no row " + enumName(id));
        return 0;
    }
    return enemy->xp + roundToInt(enemy->expCurve.evaluate(static_cast<float>(playerLevel)));
}

// Tests for equality, so a trophy is completed as the count reaches its number and not again on
// each later kill. This needs a call after every single step: going from 49 to 51 at once would
// miss 50.
void completeKillTrophies(const CorvaneTrophies& trophies, int killsInMission) {
    if (killsInMission == kSoManyKills) TrophiesManager::SetTrophyProgressToCompleted(trophies.SoManyKills);
    if (killsInMission == kKillsForFirstTrophies) {
        TrophiesManager::SetTrophyProgressToCompleted(trophies.KillEnemiesSingleMissionA);
    }
    if (killsInMission == kKillsForSecondTrophies) {
        TrophiesManager::SetTrophyProgressToCompleted(trophies.KillEnemiesSingleMissionB);
    }
}

bool isGearSlot(int index) { return index >= 0 && index < std::ssize(kGearUseCounts); }

}  // namespace

void GameDataMissionRecord::recordKill(EnemyIds id, const SceneObject& enemyObject) {
    if (id == EnemyIds::ENEMY_NONE || id == EnemyIds::ENEMY_GOBLIN) return;
    session().enemyXpAmount += xpForKill(id, enemyObject, hub().getPlayerLevel());
    ++session().enemyKillCount;
    ++profile().totalKills;
    increasePlayerLevelItemValue(profile().killCounts, id, 1);
    // Must follow the increment above, so that the 50th kill reads 50 here and not 49.
    completeKillTrophies(*hub().getTrophies(), getSessionKillCount());
}

void GameDataMissionRecord::recordGoblinKill(int exp) { session().enemyXpAmount += exp; }
void GameDataMissionRecord::setGoblinStatus(std::string_view status) { session().goblinStatus = status; }

// Asks whether the objective was done before but does not mark it, so the report has to come
// before the mission or objective is marked completed. If level 3 is already the highest completed
// one, a mandatory report on level 3 or below returns false and adds no XP. Until the mark is
// made, each further report adds again.
bool GameDataMissionRecord::recordObjectiveComplete(int exp, int optionalObjectiveIndex) {
    SessionData& record = session();
    if (optionalObjectiveIndex < 0) {
        if (hub().isLevelCompleted(record.activeLevel)) return false;
        record.mandatoryObjectivesXpAmount += exp;
    } else {
        if (hub().isOptionalObjectiveOnMissionCompleted(record.activeLevel, optionalObjectiveIndex)) return false;
        record.optionalObjectivesXpAmount += exp;
    }
    return true;
}

// Gems are counted whatever their source, while coins go to the counter of the source they came
// from. Other currencies leave the record unchanged.
void GameDataMissionRecord::recordCollectible(GameCurrency currency, int amount, CoinsSources coinSource) {
    if (currency == GameCurrency::GEMS) session().collectedGemCount += amount;
    if (currency != GameCurrency::COINS) return;
    switch (coinSource) {
        case CoinsSources::SOURCE_MANDATORY_OBJECTIVE: session().mandatoryObjectivesCoinsAmount += amount; break;
        case CoinsSources::SOURCE_BONUS_OBJECTIVE: session().optionalObjectivesCoinsAmount += amount; break;
        case CoinsSources::SOURCE_ENEMY: session().enemyCoinsAmount += amount; break;
    }
}

// The lifetime total rises for any index, but a session counter only for a gear slot: index 3 adds
// to usedItems alone.
void GameDataMissionRecord::recordItemUsed(int skillIndex) {
    ++profile().usedItems;
    if (isGearSlot(skillIndex)) ++(session().*kGearUseCounts[skillIndex]);
}

void GameDataMissionRecord::countAttackButtonUse() { ++session().attackButtonUse; }
// This flag and the two below go one way: a second report changes nothing, and no method here sets
// them back to true.
void GameDataMissionRecord::recordRobotDeath() { session().withoutRobotDeath = false; }
void GameDataMissionRecord::recordOverheat() { session().withoutOverheat = false; }
void GameDataMissionRecord::recordShootFromGun() { session().withoutShootingFromGun = false; }
void GameDataMissionRecord::recordRevive() { ++session().revives; }
void GameDataMissionRecord::recordDeath() { ++profile().totalDeaths; }
void GameDataMissionRecord::increaseEarnedStars() { ++session().earnedStars; }
// Stores the value without comparing it with the last one, so keeping the minimum is up to the
// caller.
void GameDataMissionRecord::setLowestHealthPercentage(float currentHealth) {
    session().lowestPlayerHealthPercentage = currentHealth;
}
void GameDataMissionRecord::SetPlayerHealthAtTheEndOfMission(float health) {
    session().finalPlayerHealthPercentage = health;
}
void GameDataMissionRecord::IncreaseEnemySpawnCount() { ++session().enemySpawnCount; }
// Has no floor at zero, so a decrease needs an earlier increase to match it.
void GameDataMissionRecord::DecreaseEnemySpawnCount() { --session().enemySpawnCount; }
// Leaves the profile's totals alone, but lets the count climb through the trophy thresholds again
// from zero.
void GameDataMissionRecord::resetSessionKillCount() { session().enemyKillCount = 0; }
void GameDataMissionRecord::setSessionArtifactCollected() { session().artifactCollected = true; }
void GameDataMissionRecord::IncrementFailureCountInCurrentMission() { ++session().failureCountInCurrentMission; }
void GameDataMissionRecord::ResetFailureCountInCurrentMission() { session().failureCountInCurrentMission = 0; }
void GameDataMissionRecord::SetOptionsPanelVisited() { session().optionsPanelVisited = true; }
void GameDataMissionRecord::setTotalMissionNo() { ++profile().totalMissionNo; }

int GameDataMissionRecord::getSessionKillCount() const { return session().enemyKillCount; }
int GameDataMissionRecord::GetSessionEnemySpawnCount() const { return session().enemySpawnCount; }
int GameDataMissionRecord::getSessionEnemyXp() const { return session().enemyXpAmount; }
int GameDataMissionRecord::getSessionEnemyCoins() const { return session().enemyCoinsAmount; }
int GameDataMissionRecord::getSessionMandatoryObjectivesXp() const { return session().mandatoryObjectivesXpAmount; }
int GameDataMissionRecord::getSessionMandatoryObjectivesCoins() const {
    return session().mandatoryObjectivesCoinsAmount;
}
int GameDataMissionRecord::getSessionOptionalObjectivesXp() const { return session().optionalObjectivesXpAmount; }
int GameDataMissionRecord::getSessionOptionalObjectivesCoins() const { return session().optionalObjectivesCoinsAmount; }
int GameDataMissionRecord::getSessionCoinCount() const { return session().collectedCoinCount; }
int GameDataMissionRecord::getSessionGemCount() const { return session().collectedGemCount; }
int GameDataMissionRecord::getSessionCrystalCount() const { return session().collectedCrystalCount; }
int GameDataMissionRecord::getAttackButtonUse() const { return session().attackButtonUse; }
int GameDataMissionRecord::getItemUsed(int skillIndex) const {
    return isGearSlot(skillIndex) ? session().*kGearUseCounts[skillIndex] : 0;
}
int GameDataMissionRecord::getRevives() const { return session().revives; }
int GameDataMissionRecord::getEarnedStars() const { return session().earnedStars; }
int GameDataMissionRecord::GetFailureCountInCurrentMission() const { return session().failureCountInCurrentMission; }
float GameDataMissionRecord::getLowestHealthPercentage() const { return session().lowestPlayerHealthPercentage; }
float GameDataMissionRecord::GetPlayerHealthPercentage() const { return session().finalPlayerHealthPercentage; }
bool GameDataMissionRecord::getSessionArtifactCollected() const { return session().artifactCollected; }
// Refers to the session's own string, so a later setGoblinStatus shows through it; copy it to keep
// the old text.
const std::string& GameDataMissionRecord::getSessionGoblinStatus() const { return session().goblinStatus; }
bool GameDataMissionRecord::isWithoutRobotDeath() const { return session().withoutRobotDeath; }
bool GameDataMissionRecord::isWithoutOverheat() const { return session().withoutOverheat; }
bool GameDataMissionRecord::isWithoutShootingFromGun() const { return session().withoutShootingFromGun; }
bool GameDataMissionRecord::IsOptionsPanelVisited() const { return session().optionsPanelVisited; }

int GameDataMissionRecord::getTotalKillCount() const { return profile().totalKills; }
int GameDataMissionRecord::getEnemyKillCount(EnemyIds id) const {
    return getPlayerLevelItemValue(profile().killCounts, id);
}
int GameDataMissionRecord::getUsedItemsCount() const { return profile().usedItems; }
int GameDataMissionRecord::getTotalDeaths() const { return profile().totalDeaths; }
int GameDataMissionRecord::getTotalMissionNo() const { return profile().totalMissionNo; }

}  // namespace corvane
