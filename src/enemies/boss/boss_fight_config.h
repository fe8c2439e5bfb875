#pragma once

#include <vector>

#include "enemies/enemy_ids.h"
#include "engine/data/asset.h"

namespace corvane {

class ActionCondition;
class BossAction;
class SceneObject;

/// One entry of a boss's table: an action, how often it is chosen, and when it may be.
struct BossActionContainer {
    static void describe(Type<BossActionContainer>& type);

    /// Replaces the action and the conditions with clones, and prepares those for that boss.
    void Initialize(SceneObject& owner);
    void initConditions(SceneObject& owner);
    bool AreAllConditionsMet(const SceneObject& owner) const;
    void NotifyConditions() const;

    AssetRef<corvane::BossAction> BossAction;
    /// Its weight among the entries whose conditions hold.
    float Frequency = 1;
    std::vector<AssetRef<ActionCondition>> ActionConditions;
};

/// A boss: the enemy it is made of, and what it can do.
class BossFightConfig : public Asset {
public:
    static void describe(Type<BossFightConfig>& type);

    /// A new table of one entry, for an elite or a guard.
    static AssetRef<BossFightConfig> of(BossActionContainer entry);

    EnemyIds EnemyType = EnemyIds::ENEMY_JUNGLE_INFANTRY;
    std::vector<BossActionContainer> ActionContainers;
};

}  // namespace corvane
