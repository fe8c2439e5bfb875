#pragma once

#include "enemies/enemy_ids.h"
#include "state/game_currency.h"
#include "state/hub/accessor_family.h"

namespace corvane {

/// What happens during a mission, as the fighting reports it and as results, stars and trophies read it back.
class GameDataMissionRecord : public AccessorFamily<GameDataMissionRecord> {
public:
    /// Elites and bosses count as kills but give no XP here. The goblin counts as nothing: it has `recordGoblinKill`.
    void recordKill(EnemyIds id, const SceneObject& enemyObject);
    void recordGoblinKill(int exp);
    void setGoblinStatus(std::string_view status);
    /// A negative index is a mandatory objective. False when it has been done before, and so pays nothing.
    bool recordObjectiveComplete(int exp, int optionalObjectiveIndex = -1);
    void recordCollectible(GameCurrency currency, int amount, CoinsSources coinSource);
    void recordItemUsed(int skillIndex);
    void countAttackButtonUse();
    void recordRobotDeath();
    void recordOverheat();
    void recordShootFromGun();
    void recordRevive();
    void recordDeath();
    void increaseEarnedStars();
    void setLowestHealthPercentage(float currentHealth);
    void SetPlayerHealthAtTheEndOfMission(float health);
    void IncreaseEnemySpawnCount();
    void DecreaseEnemySpawnCount();
    void resetSessionKillCount();
    void setSessionArtifactCollected();
    void IncrementFailureCountInCurrentMission();
    void ResetFailureCountInCurrentMission();
    void SetOptionsPanelVisited();
    /// Counts one more mission started.
    void setTotalMissionNo();

    int getSessionKillCount() const;
    int GetSessionEnemySpawnCount() const;
    int getSessionEnemyXp() const;
    int getSessionEnemyCoins() const;
    int getSessionMandatoryObjectivesXp() const;
    int getSessionMandatoryObjectivesCoins() const;
    int getSessionOptionalObjectivesXp() const;
    int getSessionOptionalObjectivesCoins() const;
    int getSessionCoinCount() const;
    int getSessionGemCount() const;
    int getSessionCrystalCount() const;
    int getAttackButtonUse() const;
    /// The uses of one gear slot.
    int getItemUsed(int skillIndex) const;
    int getRevives() const;
    int getEarnedStars() const;
    int GetFailureCountInCurrentMission() const;
    /// Both are fractions of full health; the second is the one at the end of the mission.
    float getLowestHealthPercentage() const;
    float GetPlayerHealthPercentage() const;
    bool getSessionArtifactCollected() const;
    const std::string& getSessionGoblinStatus() const;
    bool isWithoutRobotDeath() const;
    bool isWithoutOverheat() const;
    bool isWithoutShootingFromGun() const;
    bool IsOptionsPanelVisited() const;

    /// Over the profile's whole life.
    int getTotalKillCount() const;
    int getEnemyKillCount(EnemyIds id) const;
    int getUsedItemsCount() const;
    int getTotalDeaths() const;
    int getTotalMissionNo() const;
};

}  // namespace corvane
