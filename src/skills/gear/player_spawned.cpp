/*
 * Places a gear item, hands its owner on to the parts that need one, and aims it.
 * `getSpawnPosition()` stores the target and the direction that it chose, and `aim()` reads them
 * during `activate()`, so the position has to be asked for first. The parts are optional, and each
 * is used only if it is found.
 */
#include "skills/gear/player_spawned.h"

#include "combat/attack/shooting_handler.h"
#include "combat/explosives/self_exploder.h"
#include "combat/health/health_handler.h"
#include "combat/hero/player_controller.h"
#include "combat/movement/movement_handler.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "skills/gear/spawn_items.h"

namespace corvane {
namespace {

constexpr int kRingPoints = 8;
constexpr float kRingRadius = 1.5f;
/// The ring starts off to the side, out of the line of fire.
constexpr float kFirstRingYaw = 67.5f;
constexpr float kBlindThrowDistance = 10;
constexpr int kTeamColorCount = 16;

std::vector<Vec3> ringAround(const SceneObject& owner) {
    std::vector<Vec3> ring;
    for (int i = 0; i < kRingPoints; ++i) {
        // Neighbouring points lie 360 / 8 = 45 degrees apart, so the yaws run 67.5, 112.5, 157.5
        // and so on, relative to the owner's forward.
        const float yaw = kFirstRingYaw + 360 * static_cast<float>(i) / kRingPoints;
        ring.push_back(owner.position() + Quat::euler(0, yaw, 0) * owner.forward() * kRingRadius);
    }
    return ring;
}

}  // namespace

void PlayerSpawned::describe(Type<PlayerSpawned>& type) {
    type.base<Activatable>();
    DESCRIBE_FIELDS(type, setTarget, autoTargeting, usePlayerColors);
}

void PlayerSpawned::setOwner(Ref<SceneObject> owner) {
    Activatable::setOwner(owner);
    SetColor();
}

std::vector<Vec3> PlayerSpawned::getSpawnPosition() {
    const SceneObject& owner = ownerOrHero();
    const Ref<ShootingHandler> gun = owner.find<ShootingHandler>();
    // An owner without a gun has no muzzle, so even an aimed item falls back to the ring.
    if (!gun || !(autoTargeting || setTarget)) return ringAround(owner);

    _target = autoTargeting ? gun->getClosestTarget() : nullptr;
    // Dropping the height keeps the throw level when the target stands higher or lower. At length
    // 1, the direction also puts the item one unit in front of the muzzle.
    _playerForward = _target ? (_target->position() - owner.position()).flat().normalized() : owner.forward();
    return {gun->bulletSpawn->position() + _playerForward};
}

void PlayerSpawned::activate(float end) {
    Activatable::activate(end);
    SceneObject& owner = ownerOrHero();
    if (const auto exploder = find<SelfExploder>()) exploder->assignOwner(&owner);
    if (const auto burst = find<SpawnItems>()) burst->activate(&owner);
    if (const auto health = find<HealthHandler>()) health->SetOwner(&owner);
    if (setTarget || autoTargeting) aim(owner);
    SetColor();
}

// The gun's current target wins, then the one stored with the spawn position, then a point 10
// units ahead. The owner is turned only for the stored target.
void PlayerSpawned::aim(SceneObject& owner) {
    const Ref<ShootingHandler> gun = owner.find<ShootingHandler>();
    const Ref<MovementHandler> mover = find<MovementHandler>();
    if (!gun || !mover) return;

    if (const Ref<SceneObject> underFire = gun->getTarget()) {
        mover->setTarget(underFire);
    } else if (_target) {
        owner.lookAlong(_playerForward);
        mover->setTarget(_target);
    } else {
        mover->setTarget(owner.position() + owner.forward() * kBlindThrowDistance);
    }
}

void PlayerSpawned::deactivate() {
    // With a health the item ends by losing it, and the exploder is not called from here.
    if (const auto health = find<HealthHandler>()) return health->setHealth(0);
    if (const auto exploder = find<SelfExploder>()) exploder->explode();
}

void PlayerSpawned::SetColor() {
    const Ref<PlayerController> player = usePlayerColors && getOwner() ? getOwner()->find<PlayerController>() : nullptr;
    if (!player) return;

    // The mask wraps the colour into 0 to 15, which works because the count is a power of two.
    // Colour 18 becomes 2, and 2 / 16 shifts the texture by 0.125.
    const float row = static_cast<float>(player->getPlayerColor() & (kTeamColorCount - 1)) / kTeamColorCount;
    // The search includes inactive parts because the owner may be set while the item is still
    // switched off.
    for (const Ref<MeshRenderer>& renderer : findAllInChildren<MeshRenderer>(Search::InactiveToo)) {
        renderer->material(renderer->materialCount() - 1)->textureOffset = {0, row};
    }
}

}  // namespace corvane
