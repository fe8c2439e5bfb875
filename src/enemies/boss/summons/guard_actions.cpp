/*
 * Keeps a pool of guards in numbered slots and brings them in around the boss. summonGuard makes a
 * slot's guard on first use, looks for a free place on a ring, and gives the guard a fresh
 * behaviour built from GuardAction. The derived classes size the pool in Initialize, which must
 * therefore run before any summoning, and adjust guards through the equip, rearm and
 * acceptsSpawnPoint hooks. Kamikazes come in waves from a detached routine that outlives the
 * action, while royal guards are all called within onStart.
 */
#include "enemies/boss/summons/guard_actions.h"

#include <algorithm>

#include "combat/attack/melee_handler.h"
#include "combat/explosives/self_exploder.h"
#include "combat/health/health_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "enemies/boss/action_conditions.h"
#include "enemies/boss/boss_behaviour.h"
#include "enemies/boss/summons/summoning.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "level/map/floor_probes.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr int kHealthFactor = 4;
constexpr float kScale = 1.5f;
constexpr float kSpeed = 3.5f;
constexpr float kDistanceFromBoss = 8;
constexpr float kRoomNeeded = 2.5f;
constexpr Color kHitColor{1, 0, 0, 1};

constexpr float kKamikazeNearest = 1;
constexpr float kKamikazeReach = 3;
/// The hero must have time to see one coming.
constexpr float kKamikazeHeadStart = 9;
constexpr float kLastWaveAftermath = 2;

constexpr int kRoyalGuards = 2;
constexpr float kRoyalGuardNearest = 3;
constexpr Vec3 kSkullLift{0, 0.4f, 0};
constexpr Color kSkullTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void SpawnGuardsAction::describe(Type<SpawnGuardsAction>& type) {
    DESCRIBE_FIELDS(type, TeleportEffect, EnemyTemplate, GuardAction);
}

Ref<SceneObject> SpawnGuardsAction::makeGuard() const {
    const Ref<SceneObject> guard = instantiate(EnemyTemplate);
    if (const Ref<HealthHandler> health = guard->find<HealthHandler>()) {
        health->hitColor = kHitColor;
        health->setMaxHealth(kHealthFactor * health->getInitialHealth());
    }
    // The template must have a TargetChaseHandler. The speed is set before equip, so a derived
    // class can still change it there.
    guard->find<TargetChaseHandler>()->speed = kSpeed;
    equip(*guard);
    guard->setLocalScale(guard->localScale() * kScale);
    // Stays off until a place is found. If none is, the guard waits in its slot for the next
    // attempt.
    guard->setActive(false);
    return guard;
}

bool SpawnGuardsAction::summonGuard(std::size_t slot) {
    Ref<SceneObject>& guard = guards.at(slot);
    if (!guard) guard = makeGuard();
    if (!isDown(*guard)) return false;

    std::vector<Vec3> points =
        findFloorOnRing(boss().position(), kDistanceFromBoss, kRoomNeeded, Physics::kDefaultMask);
    // Filtered before the random pick, so that a refused point costs nothing while another one is
    // left.
    std::erase_if(points, [this](Vec3 point) { return !acceptsSpawnPoint(point); });
    if (points.empty()) return false;

    rearm(*guard);
    summonAt(*guard, Random::pick(points), TeleportEffect);
    // The old behaviour goes at once, before the new one is added, so that a returning guard does
    // not have two. The new one starts from a configuration of its own.
    destroyNow(guard->find<BossBehaviour>());
    guard->add<BossBehaviour>()->BossFightConfig = BossFightConfig::of(GuardAction);
    return true;
}

void SpawnKamikazeAction::describe(Type<SpawnKamikazeAction>& type) {
    type.base<SpawnGuardsAction>();
    DESCRIBE_FIELDS(type, NumberOfKamikazesInWave, NumberOfWaves, WaveInterval, randomDelayInSpawn);
}

void SpawnKamikazeAction::Initialize(Ref<SceneObject> owner) {
    // Every kamikaze of every wave has its own slot: 3 in each of 2 waves make 6. A negative
    // product is raised to 0, as the cast would turn it into a huge size.
    guards.resize(static_cast<std::size_t>(std::max(NumberOfKamikazesInWave * NumberOfWaves, 0)));
    isBossAlive = true;
    owner->find<HealthHandler>()->addOnDeathCallback({this, &SpawnKamikazeAction::callOffWaves});
}

void SpawnKamikazeAction::onStart() {
    // The flag is also false when Initialize was never called with an owner, and then there are no
    // slots to fill.
    if (!EnemyTemplate || !isBossAlive) return giveUp("it needs an EnemyTemplate, and an entry of its own");
    runDetached(sendWaves());
    // The waves have only begun here; ending now frees the boss for his next action.
    callActionEnded();
}

Routine SpawnKamikazeAction::sendWaves() {
    std::size_t slot = 0;
    for (int wave = 0; wave < NumberOfWaves && isBossAlive; ++wave) {
        for (int i = 0; i < NumberOfKamikazesInWave && findOnBoss<HealthHandler>(); ++i) {
            // The slot moves on even if nothing was summoned, which keeps the numbering within the
            // pool. Only guards that did appear are counted.
            if (summonGuard(slot++)) GameData::Instance()->IncreaseEnemySpawnCount();
            co_await seconds(Random::range(0.0f, randomDelayInSpawn));
        }
        co_await seconds(wave + 1 < NumberOfWaves ? static_cast<float>(WaveInterval) : kLastWaveAftermath);
    }
}

void SpawnKamikazeAction::equip(SceneObject& guard) const {
    const Ref<TargetChaseHandler> mover = guard.find<TargetChaseHandler>();
    mover->minDistance = kKamikazeNearest;
    mover->maxDistance = kKamikazeReach;
}

void SpawnKamikazeAction::rearm(SceneObject& guard) const {
    if (const Ref<SelfExploder> explosive = guard.find<SelfExploder>()) explosive->reset();
}

bool SpawnKamikazeAction::acceptsSpawnPoint(Vec3 point) const {
    // Measured on the ground, ignoring height. The ring lies 8 from the boss, so a hero 3 away
    // from him leaves only points on the far side, up to 11 off. A hero right at the boss leaves
    // none, and the slot is passed over.
    return (point - target().position()).flat().length() > kKamikazeHeadStart;
}

void SpawnRoyalGuardsAction::describe(Type<SpawnRoyalGuardsAction>& type) {
    type.base<SpawnGuardsAction>();
    DESCRIBE_FIELDS(type, AlternativeMesh, NumberOfGuards);
}

void SpawnRoyalGuardsAction::Initialize() {
    // Replaces whatever was loaded into the field, and must come before the resize that depends on
    // it.
    NumberOfGuards = kRoyalGuards;
    guards.resize(static_cast<std::size_t>(NumberOfGuards));
}

void SpawnRoyalGuardsAction::onStart() {
    if (!EnemyTemplate) return giveUp("it has no EnemyTemplate");
    // Guards that are still up are left alone, so using this again only fills the gaps.
    for (std::size_t slot = 0; slot < guards.size(); ++slot) summonGuard(slot);
    callActionEnded();
}

void SpawnRoyalGuardsAction::equip(SceneObject& guard) const {
    // Without the melee component, the guard's attacks are left to its GuardAction.
    destroyNow(guard.find<MeleeHandler>());
    guard.find<TargetChaseHandler>()->minDistance = kRoyalGuardNearest;
    if (AlternativeMesh) guard.findInChildren<MeshRenderer>()->setMesh(AlternativeMesh);

    const Ref<SceneObject> skull = instantiate(loadTemplate("Prefabs/LevelPieces/Objectives/SwarmSkullSprite"), guard);
    // The guard itself is scaled by 1.5 after equip, so dividing here leaves the skull at its
    // usual size.
    skull->setLocalScale(skull->localScale() / kScale);
    // The lift is in the guard's own space and grows with it: 0.4 counts as 0.6 once the guard is
    // scaled.
    skull->setLocalPosition(skull->localPosition() + kSkullLift);
    skull->findInChildren<Renderer>()->setTint(kSkullTint);
}

}  // namespace corvane
