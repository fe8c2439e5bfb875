#pragma once

#include <memory_resource>
#include <vector>

#include "combat/health/health_type.h"
#include "engine/core/maths.h"
#include "engine/scene/layers.h"
#include "state/persistent.h"

namespace corvane {

class AIHandler;
class AttackHandler;
class AttackTarget;
class HealthHandler;
class IObjectiveHandler;
class StatusEffectHandler;

/// A unit and its parts, as they were when it registered. Any part may be none.
struct ObjectInfo {
    /// Whether the unit has health and is on that side.
    bool isOfType(HealthType type) const;

    Ref<SceneObject> obj;
    Ref<HealthHandler> healthHandler;
    Ref<AttackTarget> attackTarget;
    Ref<IObjectiveHandler> objectiveHandler;
    float colliderRadius = 0;
    Ref<StatusEffectHandler> statusEffectHandler;
    Ref<AttackHandler> attackHandler;
    Ref<AIHandler> aiHandler;
};

/// The answer to a query, in order of registration. It is the caller's own, so units may die while it is walked, and
/// its memory is recycled, so asking allocates nothing.
using ObjectInfoList = std::pmr::vector<ObjectInfo>;

/// Every unit of the level, which is how targeting and area effects find them. A unit is registered by its health
/// component, and stays so while it lies in its pool. Loading any scene empties the registry.
class LevelInfo : public Persistent<LevelInfo> {
public:
    /// For a unit that is registered already, this only measures its collider again.
    void registerObject(SceneObject& unit);
    void remove(const SceneObject& unit);
    /// -1 when it is not registered.
    int indexOfObject(const SceneObject& unit) const;
    /// The live list, inactive units included.
    const std::vector<ObjectInfo>& getObjects() const { return _objs; }

    /// The active units, dead or alive, that reach into a circle on the ground.
    ObjectInfoList getObjectsInArea(Vec3 position, float radius) const;
    /// The active units with health that are at most `maxAngle` degrees to either side of where `origin` faces.
    ObjectInfoList GetObjectsInConeWithHealthHandler(const SceneObject& origin, float maxAngle,
                                                     float maxDistance) const;

    /// The living unit of that side whose priority less the distance to its surface is highest; may be none.
    Ref<SceneObject> findClosestPriorityAdjusted(Vec3 position, bool requireLoS, HealthType type, float maxRange,
                                                 Ref<SceneObject> targetToIgnore = {}) const;
    Ref<SceneObject> findClosestPriorityAdjusted(Vec3 position, HealthType type) const {
        return findClosestPriorityAdjusted(position, false, type, kInfinity);
    }

    /// Whether an enemy near the hero is after someone, a goblin is near, or a live event is being played.
    bool isInCombat() const;
    bool isGoblinAndIsInCombat(int index) const;
    /// Active tanks and elites, or else active infantry. Scouts never count.
    int getEnemyCount(bool largeEnemies) const;

    /// Switches every unit off.
    void cleanup();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void OnLevelFinishedLoading() { _objs.clear(); }

    bool isInSight(const SceneObject& unit, Vec3 from, float maxRange) const;

    std::vector<ObjectInfo> _objs;
    /// What blocks the sight.
    LayerMask _defaultMask;
};

}  // namespace corvane
