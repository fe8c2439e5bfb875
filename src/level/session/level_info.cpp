/*
 * Answers spatial and combat questions by walking one vector of units, so the cost of a query
 * grows with the number registered. Registration looks up a unit's parts once and stores them in
 * its entry, and the queries read those stored references. The area and cone queries share one
 * filter that copies matching entries into a pooled list, while the target search and the combat
 * check walk the live vector itself. Switching a unit off does not take its entry out, so a query
 * that wants active units has to test for that.
 */
#include "level/session/level_info.h"

#include <algorithm>

#include "combat/attack/attack_handler.h"
#include "combat/attack/attack_target.h"
#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/status/status_effect_handler.h"
#include "combat/unit_shape.h"
#include "enemies/ai_handler.h"
#include "enemies/enemy_config.h"
#include "engine/core/run_state.h"
#include "engine/physics/physics.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/scenes.h"
#include "objectives/objective_handler.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kCombatDistance = 12;
constexpr float kGoblinCombatDistance = 10;
/// Longer answers than this come from the heap.
constexpr std::size_t kLongestRecycledList = 512;

// The pool keeps freed blocks for later lists, so a list must be gone before the run state that
// owns the pool is. It is unsynchronized, which confines making and releasing the lists to one
// thread at a time.
struct ListMemory {
    std::pmr::unsynchronized_pool_resource pool{
        {.max_blocks_per_chunk = 4, .largest_required_pool_block = kLongestRecycledList * sizeof(ObjectInfo)}};
};

bool isActive(const ObjectInfo& unit) { return unit.obj && unit.obj->isActive(); }

template <class Test>
ObjectInfoList activeUnitsWhere(const std::vector<ObjectInfo>& units, Test isWanted) {
    ObjectInfoList found(&runState<ListMemory>().pool);
    for (const ObjectInfo& unit : units) {
        if (isActive(unit) && isWanted(unit)) found.push_back(unit);
    }
    return found;
}

// Needs a unit with a health handler, which is not tested here; findClosestPriorityAdjusted makes
// sure of one through isOfType first. A unit without an objective handler only has to be alive.
bool canBeTargeted(const ObjectInfo& unit) {
    return !unit.healthHandler->isDead() && (!unit.objectiveHandler || unit.objectiveHandler->IsTargetedByEnemies());
}

bool isNearHero(const ObjectInfo& unit, float range) {
    const Ref<SceneObject> hero = levelHero();
    return hero && distance(hero->position(), unit.obj->position()) < range;
}

bool isAttackingNearHero(const ObjectInfo& unit) {
    return unit.isOfType(HealthType::TYPE_HOSTILE) && unit.attackHandler && unit.attackHandler->getTarget() &&
           isNearHero(unit, kCombatDistance);
}

}  // namespace

bool ObjectInfo::isOfType(HealthType type) const { return healthHandler && healthHandler->type == type; }

void LevelInfo::onCreate() {
    if (!claimInstance()) return;
    // The mask is the inverse of the named layers, so colliders on those do not block sight.
    _defaultMask = ~LayerMask::named({"Ignore Raycast", "InvisibleCollider", "ColliderPlayerOnly"});
}

void LevelInfo::onEnable() { Scenes::loaded().add(this, &LevelInfo::OnLevelFinishedLoading); }

void LevelInfo::onDisable() { Scenes::loaded().remove(this, &LevelInfo::OnLevelFinishedLoading); }

void LevelInfo::registerObject(SceneObject& unit) {
    if (const int index = indexOfObject(unit); index >= 0) {
        _objs[static_cast<std::size_t>(index)].colliderRadius = colliderRadiusOf(unit);
        return;
    }
    // Parts added to the unit after this point are not picked up, since registering again
    // refreshes only the radius.
    _objs.push_back({.obj = unit,
                     .healthHandler = unit.find<HealthHandler>(),
                     .attackTarget = unit.find<AttackTarget>(),
                     .objectiveHandler = unit.find<IObjectiveHandler>(),
                     .colliderRadius = colliderRadiusOf(unit),
                     .statusEffectHandler = unit.find<StatusEffectHandler>(),
                     .attackHandler = unit.find<AttackHandler>(),
                     .aiHandler = unit.find<AIHandler>()});
}

void LevelInfo::remove(const SceneObject& unit) {
    // Erasing moves the later entries down by one, so an index from indexOfObject must not be kept
    // across a removal.
    if (const int index = indexOfObject(unit); index >= 0) _objs.erase(_objs.begin() + index);
}

int LevelInfo::indexOfObject(const SceneObject& unit) const {
    const auto found = std::ranges::find(_objs, &unit, [](const ObjectInfo& info) { return info.obj.get(); });
    return found == _objs.end() ? -1 : static_cast<int>(found - _objs.begin());
}

ObjectInfoList LevelInfo::getObjectsInArea(Vec3 position, float radius) const {
    return activeUnitsWhere(_objs, [&](const ObjectInfo& unit) {
        // The collider widens the circle: a radius of 5 and a collider of 1 give a reach of 6, so
        // a unit 5.9 away is found and one at exactly 6 is not. Comparing squares spares the root.
        const float reach = radius + unit.colliderRadius;
        return (unit.obj->position() - position).flat().lengthSquared() < reach * reach;
    });
}

ObjectInfoList LevelInfo::GetObjectsInConeWithHealthHandler(const SceneObject& origin, float maxAngle,
                                                            float maxDistance) const {
    const Vec3 tip = origin.position();
    const Vec3 facing = origin.forward().flat();
    return activeUnitsWhere(_objs, [&](const ObjectInfo& unit) {
        const Vec3 offset = unit.obj->position() - tip;
        // The collider extends the range but not the angle, so a unit whose centre lies outside
        // the angle is left out even if its edge reaches in. Height counts for the distance but
        // not for the angle.
        return unit.healthHandler && offset.length() <= maxDistance + unit.colliderRadius &&
               angle(offset.flat(), facing) <= maxAngle;
    });
}

Ref<SceneObject> LevelInfo::findClosestPriorityAdjusted(Vec3 position, bool requireLoS, HealthType type, float maxRange,
                                                        Ref<SceneObject> targetToIgnore) const {
    Ref<SceneObject> best;
    float bestScore = -kInfinity;
    float bestDistance = kInfinity;
    for (const ObjectInfo& unit : _objs) {
        if (!unit.isOfType(type) || !isActive(unit)) continue;
        const float surfaceDistance = distance(position, unit.obj->position()) - unit.colliderRadius;
        if (surfaceDistance >= maxRange) continue;

        const int priority = unit.attackTarget ? unit.attackTarget->defaultPriority : 0;
        // A point of priority is worth one unit of distance: priority 5 at 3 away scores 2 and
        // beats priority 0 at 1 away, which scores -1. On equal scores the nearer surface wins, so
        // priority 2 at 1 away beats priority 3 at 2 away.
        const float score = static_cast<float>(priority) - surfaceDistance;
        const bool isBetter = score > bestScore || (score == bestScore && surfaceDistance < bestDistance);
        // The dearer tests come last, so that only the few units that would take the lead pay for them.
        if (!isBetter || unit.obj == targetToIgnore || !canBeTargeted(unit)) continue;
        if (requireLoS && !isInSight(*unit.obj, position, maxRange)) continue;

        best = unit.obj;
        bestScore = score;
        bestDistance = surfaceDistance;
    }
    return best;
}

// The first thing the ray meets must be the unit itself; another object in between, or no hit
// within the range, counts as out of sight.
bool LevelInfo::isInSight(const SceneObject& unit, Vec3 from, float maxRange) const {
    const auto hit = Physics::raycast({from, centerOf(unit) - from}, maxRange, _defaultMask);
    return hit && &hit->object() == &unit;
}

bool LevelInfo::isInCombat() const {
    const Ref<GameData> hub = GameData::Instance();
    // In a live event, anything registered is enough, active or not.
    if (hub && hub->isLiveEventSession()) return !_objs.empty();
    for (int i = 0; i < std::ssize(_objs); ++i) {
        if (isAttackingNearHero(_objs[static_cast<std::size_t>(i)]) || isGoblinAndIsInCombat(i)) return true;
    }
    return false;
}

bool LevelInfo::isGoblinAndIsInCombat(int index) const {
    const ObjectInfo& unit = _objs.at(static_cast<std::size_t>(index));
    return unit.aiHandler && unit.aiHandler->enemyId == EnemyIds::ENEMY_GOBLIN &&
           unit.isOfType(HealthType::TYPE_HOSTILE) && !unit.healthHandler->isDead() &&
           isNearHero(unit, kGoblinCombatDistance);
}

int LevelInfo::getEnemyCount(bool largeEnemies) const {
    return static_cast<int>(std::ranges::count_if(_objs, [&](const ObjectInfo& unit) {
        if (!isActive(unit) || !unit.aiHandler || unit.aiHandler->enemyId == EnemyIds::ENEMY_NONE) return false;
        // A unit whose type has no specs counts as neither large nor small. Death is not tested,
        // so a dead unit counts for as long as it stays active.
        const EnemySpecs* row = EnemyConfig::getSpecs(unit.aiHandler->enemyId);
        if (!row) return false;
        using enum EnemyType;
        return largeEnemies ? row->type == ENEMY_TYPE_TANK || row->type == ENEMY_TYPE_ELITE
                            : row->type == ENEMY_TYPE_INFANTRY;
    }));
}

void LevelInfo::cleanup() {
    // A copy, since switching one unit off may destroy another.
    for (const ObjectInfo& unit : std::vector(_objs)) {
        setActiveIfAny(unit.obj, false);
    }
}

}  // namespace corvane
