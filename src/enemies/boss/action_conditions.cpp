/*
 * Answers whether a boss may choose an action now, judged by time, uses, distance, health or a
 * clear view of the hero. `Init` prepares a condition's own record, `ActionUsed` updates it after
 * a start, and `IsConditionMet` only reads. The distance and health conditions share
 * `Comparison::Compare`.
 */
#include "enemies/boss/action_conditions.h"

#include <algorithm>

#include "combat/health/health_handler.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"

namespace corvane {
namespace {

// The sight line runs level at this height, so lower things do not block it.
constexpr float kSightHeight = 2;
/// What stands this near to the hero does not hide him.
constexpr float kSightMargin = 2;

// Needs a level controller that already has its player.
const SceneObject& hero() { return *LevelController::Instance()->player; }

}  // namespace

bool Comparison::Compare(float a, float b, EComparisonOperator comparison) {
    switch (comparison) {
        // Exact for floats: a distance of 9.99 does not equal 10.
        case EComparisonOperator::Equal: return a == b;
        case EComparisonOperator::Greater: return a > b;
        case EComparisonOperator::Less: return a < b;
        case EComparisonOperator::GreaterOrEqual: return a >= b;
        case EComparisonOperator::LessOrEqual: return a <= b;
    }
    return false;
}

void CooldownCondition::describe(Type<CooldownCondition>& type) { DESCRIBE_FIELDS(type, CooldownSeconds); }

bool CooldownCondition::IsConditionMet(const SceneObject& /*owner*/) const {
    // Strictly later: used at 20 with a cooldown of 10, it is met only after 30. `Init` sets the
    // stamp to minus the cooldown, so the first use is open as soon as the clock passes 0.
    return Time::now() > lastUsageTimestamp + CooldownSeconds;
}

void CooldownCondition::ActionUsed() { lastUsageTimestamp = Time::now(); }

void UsageCountCondition::describe(Type<UsageCountCondition>& type) { DESCRIBE_FIELDS(type, numberOfUses); }

void DistanceToPlayerCondition::describe(Type<DistanceToPlayerCondition>& type) {
    DESCRIBE_FIELDS(type, TargetDistance, ComparisonOperator);
}

bool DistanceToPlayerCondition::IsConditionMet(const SceneObject& owner) const {
    return Comparison::Compare(distance(hero().position(), owner.position()), TargetDistance, ComparisonOperator);
}

void HealthPercentageCondition::describe(Type<HealthPercentageCondition>& type) {
    DESCRIBE_FIELDS(type, TargetPercentage, ComparisonOperator);
}

bool HealthPercentageCondition::holdsFor(const SceneObject& unit) const {
    const Ref<HealthHandler> health = unit.find<HealthHandler>();
    // A unit without health meets no comparison, whichever operator is set.
    return health && Comparison::Compare(health->getHealthPercentage(), TargetPercentage, ComparisonOperator);
}

bool PlayerHealthPercentageCondition::IsConditionMet(const SceneObject& /*owner*/) const { return holdsFor(hero()); }

bool InLineOfSightCondition::IsConditionMet(const SceneObject& owner) const {
    const Vec3 toHero = (hero().position() - owner.position()).flat();
    // With the hero 9 away the ray is 7 long. Within 2 there is nothing left to test and he counts
    // as seen.
    const float length = toHero.length() - kSightMargin;
    if (length <= 0) return true;

    const std::vector<CastHit> hits = Physics::raycastAll({owner.position().withY(kSightHeight), toHero}, length);
    // The ray starts at the boss, so his own colliders must not count as cover. No hits at all
    // also means a clear view.
    return std::ranges::all_of(hits,
                               [&](const CastHit& hit) { return &hit.object() == &owner || &hit.object() == &hero(); });
}

}  // namespace corvane
