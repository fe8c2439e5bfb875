/*
 * Prepares a boss's table of actions and answers questions about its entries. Initialize gives an
 * entry copies of its own, after which AreAllConditionsMet is a plain query, and NotifyConditions
 * reports a use to the conditions.
 */
#include "enemies/boss/boss_fight_config.h"

#include <algorithm>

#include "enemies/boss/action_conditions.h"
#include "enemies/boss/boss_action.h"
#include "engine/scene/describe.h"

namespace corvane {

void BossActionContainer::describe(Type<BossActionContainer>& type) {
    DESCRIBE_FIELDS(type, BossAction, Frequency, ActionConditions);
}

// The clones replace the shared assets, so what one boss's action or conditions remember does not
// reach another's. The entry must have an action, since it is used unchecked.
void BossActionContainer::Initialize(SceneObject& owner) {
    BossAction = cloneAsset(BossAction);
    BossAction->Initialize(&owner);
    initConditions(owner);
}

void BossActionContainer::initConditions(SceneObject& owner) {
    for (AssetRef<ActionCondition>& condition : ActionConditions) {
        condition = cloneAsset(condition);
        condition->Init(owner);
    }
}

// An entry without conditions always passes. Otherwise the first one that fails settles the
// answer.
bool BossActionContainer::AreAllConditionsMet(const SceneObject& owner) const {
    return std::ranges::all_of(ActionConditions, [&](const auto& each) { return each->IsConditionMet(owner); });
}

void BossActionContainer::NotifyConditions() const {
    for (const AssetRef<ActionCondition>& condition : ActionConditions) condition->ActionUsed();
}

void BossFightConfig::describe(Type<BossFightConfig>& type) { DESCRIBE_FIELDS(type, EnemyType, ActionContainers); }

// The entry is moved in as it stands, uncloned, so Initialize is still to be called on it.
AssetRef<BossFightConfig> BossFightConfig::of(BossActionContainer entry) {
    const AssetRef<BossFightConfig> config = makeAsset<BossFightConfig>();
    config->ActionContainers.push_back(std::move(entry));
    return config;
}

}  // namespace corvane
