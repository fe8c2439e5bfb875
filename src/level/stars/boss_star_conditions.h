// The stars for how a boss is beaten.
#pragma once

#include "engine/core/enum.h"
#include "level/stars/combat_star_condition.h"

namespace corvane {

class MissionTimerHandler;

CORVANE_ENUM(FinalDamageConditionType, HAVING_LESS_THAN_X_HP, HAVING_MORE_THAN_X_HP, FINAL_DAMAGE_WITH_GEAR);

/// How things stand at the boss's death. The parameter is a share of the hero's health.
class FinalDamageStarCondition : public CombatStarCondition {
public:
    static void describe(Type<FinalDamageStarCondition>& type);

    void init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) override;
    void setStarConditionValue(const std::string& newValue) override { value = parseParameter(newValue); }
    std::string getDescription() override;
    float getProgress() override;
    void update() override;

private:
    bool checkCondition() const;
    void bossDefeated() override;

    FinalDamageConditionType finalDamageCondition = FinalDamageConditionType::HAVING_LESS_THAN_X_HP;
    float value = 0.5f;

    bool _bossDefeated = false;
    /// What the boss had taken from gear at the last update of its life.
    float _totalGearDamage = 0;
};

/// Take, with gear, the share of the boss's health that the parameter gives.
class DealDamageWithGearStarCondition : public CombatStarCondition {
public:
    static void describe(Type<DealDamageWithGearStarCondition>& type);

    void setStarConditionValue(const std::string& newValue) override { minimumGearDamage = parseParameter(newValue); }
    std::string getDescription() override;
    float getProgress() override;
    void update() override;

private:
    void bossDefeated() override;

    float minimumGearDamage = 0.5f;
    float _bossMaxHealth = 0;
};

/// The parameter is in seconds.
class DefeatBossUnderGivenTime : public CombatStarCondition {
public:
    static void describe(Type<DefeatBossUnderGivenTime>& type);

    void init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) override;
    void setStarConditionValue(const std::string& newValue) override { timeLimit = parseParameter(newValue); }
    std::string getDescription() override;
    float getProgress() override;
    bool hasTimer() const override { return true; }
    void update() override;

private:
    void bossDefeated() override;

    float timeLimit = 120;
    Ref<MissionTimerHandler> _timerHandler;
};

}  // namespace corvane
