#pragma once

#include "engine/core/enum.h"
#include "engine/data/asset.h"
#include "engine/scene/scene_object.h"

namespace corvane {

CORVANE_ENUM(EComparisonOperator, Equal, Greater, Less, GreaterOrEqual, LessOrEqual);

struct Comparison {
    /// `a` is what was measured, `b` the threshold.
    static bool Compare(float a, float b, EComparisonOperator comparison);
};

/// Something that must hold for a boss to choose an action. Each entry of each boss has its own clone.
class ActionCondition : public Asset {
public:
    virtual void Init(SceneObject& /*owner*/) {}
    virtual bool IsConditionMet(const SceneObject& owner) const = 0;
    /// After every start of the action, however that ends.
    virtual void ActionUsed() {}
};

/// The action has not been started for a while.
class CooldownCondition : public ActionCondition {
public:
    static void describe(Type<CooldownCondition>& type);

    void Init(SceneObject& /*owner*/) override { lastUsageTimestamp = -CooldownSeconds; }
    bool IsConditionMet(const SceneObject& owner) const override;
    void ActionUsed() override;

private:
    float CooldownSeconds = 10;
    float lastUsageTimestamp = 0;
};

/// The action has uses left.
class UsageCountCondition : public ActionCondition {
public:
    static void describe(Type<UsageCountCondition>& type);

    void Init(SceneObject& /*owner*/) override { currentNumberOfUses = 0; }
    bool IsConditionMet(const SceneObject& /*owner*/) const override { return currentNumberOfUses < numberOfUses; }
    void ActionUsed() override { ++currentNumberOfUses; }

private:
    int numberOfUses = 1;
    int currentNumberOfUses = 0;
};

class DistanceToPlayerCondition : public ActionCondition {
public:
    static void describe(Type<DistanceToPlayerCondition>& type);

    bool IsConditionMet(const SceneObject& owner) const override;

private:
    float TargetDistance = 10;
    EComparisonOperator ComparisonOperator = EComparisonOperator::Equal;
};

/// Compares some unit's share of its health, from 0 to 1.
class HealthPercentageCondition : public ActionCondition {
public:
    static void describe(Type<HealthPercentageCondition>& type);

protected:
    bool holdsFor(const SceneObject& unit) const;

private:
    float TargetPercentage = 0.5f;
    EComparisonOperator ComparisonOperator = EComparisonOperator::Equal;
};

class PlayerHealthPercentageCondition : public HealthPercentageCondition {
public:
    bool IsConditionMet(const SceneObject& owner) const override;
};

class SelfHealthPercentageCondition : public HealthPercentageCondition {
public:
    bool IsConditionMet(const SceneObject& owner) const override { return holdsFor(owner); }
};

/// Nothing tall stands between the boss and the hero.
class InLineOfSightCondition : public ActionCondition {
public:
    bool IsConditionMet(const SceneObject& owner) const override;
};

}  // namespace corvane
