// The stars that are lost by one slip, and won by lasting until the pod leaves or, on a boss mission, the boss dies.
#pragma once

#include "level/stars/combat_star_condition.h"

namespace corvane {

class OverheatHandler;

/// Keep health at or above the share that the parameter gives.
class LifeMaintainStarCondition : public CombatStarCondition {
public:
    static void describe(Type<LifeMaintainStarCondition>& type);

    void setStarConditionValue(const std::string& newValue) override { minimumLifeLevel = parseParameter(newValue); }
    std::string getDescription() override;
    float getProgress() override;
    void update() override;

private:
    void bossDefeated() override;

    float minimumLifeLevel = 0.5f;
};

/// The base of the stars that forbid something until the boss is dead.
class AvoidanceStarCondition : public CombatStarCondition {
public:
    void init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) override;
    void update() override;

private:
    virtual bool hasSlipped() = 0;
    void bossDefeated() override;

    bool BossAlreadyDefeated = false;
};

class AvoidGettingHitStarCondition : public AvoidanceStarCondition {
public:
    static void describe(Type<AvoidGettingHitStarCondition>& type);

    std::string getDescription() override;
    float getProgress() override { return _failure || hasSlipped() ? 0 : 1; }

private:
    bool hasSlipped() override;
};

class AvoidOverheatStarCondition : public AvoidanceStarCondition {
public:
    static void describe(Type<AvoidOverheatStarCondition>& type);

    void init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) override;
    std::string getDescription() override;
    float getProgress() override { return _failure ? 0 : 1; }

private:
    bool hasSlipped() override;

    Ref<OverheatHandler> _overheatHandler;
};

}  // namespace corvane
