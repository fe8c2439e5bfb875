/*
 * Waits after `activate` until either the health handler reports death or the time runs out, then
 * throws a ring of pooled items. `spawnItems` settles the number, the roll against `chance` and
 * the kind, and `throwItem` places and launches one item. `reset` clears just the activation flag,
 * so a reused object stays idle until `activate` gives it an owner and a new start time.
 */
#include "skills/gear/spawn_items.h"

#include "combat/explosives/self_exploder.h"
#include "combat/health/health_handler.h"
#include "combat/pooled_effects.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/player_spawned.h"
#include "state/config/pool_config.h"

namespace corvane {
namespace {

constexpr float kThrowOffset = 1.5f;

}  // namespace

void SpawnItems::describe(Type<SpawnItems>& type) {
    DESCRIBE_FIELDS(type, spawnIds, count, chance, spawnForce, onTimer, onDeath, countIncreaseSkill,
                    MissileCountIncreaseSkill);
}

void SpawnItems::onStart() {
    _healthHandler = find<HealthHandler>();
    if (onDeath && _healthHandler && _healthHandler->useGenericDeath) {
        Debug::LogWarning("Disabled useGenericDeath on healthHandler. SpawnItems will take care of destroy!");
        _healthHandler->useGenericDeath = false;
    }
    for (const PoolIds kind : spawnIds) ensurePool(kind);
}

void SpawnItems::activate(Ref<SceneObject> inOwner) {
    _owner = inOwner;
    _startTimeStamp = Time::now();
    _isActivated = true;
}

void SpawnItems::onUpdate() {
    if (!_isActivated) return;
    // The ring goes out before `kill`, since the throw reads this object's position.
    if (onDeath && _healthHandler && _healthHandler->isDead()) {
        spawnItems();
        _healthHandler->kill();
    }
    if (Time::now() - _startTimeStamp > onTimer) {
        spawnItems();
        object().setActive(false);
    }
}

int SpawnItems::getCount() const {
    // Skill levels on this object win over the owner's; with neither, the plain `count` holds.
    Ref<PlayerSkillsData> levels = find<PlayerSkillsData>();
    if (!levels && _owner) levels = _owner->find<PlayerSkillsData>();
    if (!levels) return count;

    const CorvaneSkills& skills = skillCatalogue();
    if (countIncreaseSkill)
        return roundToInt(levels->getSkillValue(countIncreaseSkill->Id, skills.CountIncreaseUpgrade));
    if (!MissileCountIncreaseSkill) return count;
    return roundToInt(levels->getSkillValue(MissileCountIncreaseSkill->Id, skills.MissileCountIncreaseUpgrade));
}

void SpawnItems::spawnItems() {
    const int itemCount = getCount();
    if (itemCount < 1 || spawnIds.empty() || Random::value() > chance) return;

    const PoolIds kind = Random::pick(spawnIds);
    // Whole degrees: 8 items stand 45 apart, while 7 stand 51 apart and leave 54 between the last
    // and the first.
    const int wholeDegreesApart = 360 / itemCount;
    for (int i = 0; i < itemCount; ++i) {
        const Vec3 outward = Quat::euler(0, static_cast<float>(wholeDegreesApart * i), 0).forward();
        // Outward and up in equal parts, so the items leave at 45 degrees.
        throwItem(kind, (outward + Vec3::up()).normalized());
    }
}

void SpawnItems::throwItem(PoolIds kind, Vec3 direction) {
    const Ref<SceneObject> item = PoolConfig::getFromPool(kind, false);
    if (!item) return;

    // Placed before it is switched on, so that it never appears at its former place.
    item->setPosition(object().position() + direction * kThrowOffset);
    item->setActive(true);
    if (const auto body = item->find<RigidBody>()) body->addForce(direction * spawnForce);
    if (const auto exploder = item->find<SelfExploder>()) exploder->assignOwner(_owner);
    if (const auto placed = item->find<PlayerSpawned>()) placed->setOwner(_owner);
}

}  // namespace corvane
