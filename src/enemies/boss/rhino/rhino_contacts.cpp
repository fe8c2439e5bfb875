/*
 * Turns the rhino's physical contacts into calls to his charge action and carries a struck player
 * away. Both handlers on the rhino share isWall: one reports a wall for as long as he touches it,
 * the other reports a wall or a player at first touch. Allies who are not players are hurt and
 * knocked aside without a report, so the charge goes on through them. The component on the player
 * takes his controls in onStart, moves him at each physics step and gives them back in release.
 */
#include "enemies/boss/rhino/rhino_contacts.h"

#include <algorithm>

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/third_person_character.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "level/map/level_piece.h"
#include "level/session/level_controller.h"

namespace corvane {
namespace {

/// Map pieces so low that the rhino runs over them.
constexpr std::array<std::string_view, 2> NotCollidingElements = {"glacialis_plane2_mesh", "glacialis_CornerSmall"};
/// A wall that is tagged as floor.
constexpr std::string_view kWalkableWall = "glacialis_Wallpiece";
// An impulse, so the speed depends on the mass: a body of 50 gains 4 units a second.
constexpr float kKnockBackImpulse = 200;

// A wall is part of a level piece, has no health and is no bullet. Names are matched in part and
// the low pieces are ruled out first; after that a floor tag rules a piece out unless its name
// contains kWalkableWall.
bool isWall(const SceneObject& other) {
    if (other.find<HealthHandler>() || !other.findInParents<LevelPiece>() || other.hasTag("Bullet")) return false;
    const auto isNamed = [&](std::string_view part) { return contains(other.name(), part); };
    if (std::ranges::any_of(NotCollidingElements, isNamed)) return false;
    return !contains(other.tag(), "Floor") || isNamed(kWalkableWall);
}

}  // namespace

void RhinoPreChargeCollisionDetectionHandler::onCollisionStay(const Collision& collision) {
    if (isWall(collision.object())) ContactStayAction();
}

void RhinoCollisionDetectionHandler::onCollisionEnter(const Collision& collision) {
    const Ref<SceneObject> other = collision.object();
    // No player and a zero direction stand for a wall.
    if (isWall(*other)) return HitRegisteredAction({}, {});
    const Ref<HealthHandler> health = other->find<HealthHandler>();
    if (!health || health->type != HealthType::TYPE_FRIENDLY) return;

    const Vec3 ChargeCollisionVector = (other->position() - object().position()).normalized();
    const bool isPlayer = contains(LevelController::Instance()->getPlayers(), other);
    if (const Ref<RigidBody> body = other->find<RigidBody>(); body && !isPlayer) {
        body->addImpulse(ChargeCollisionVector * kKnockBackImpulse);
    }
    health->hurt(DamageAmount, object());
    // Comes last, because the charge action answers by destroying this very component; nothing may
    // touch its fields after the call.
    if (isPlayer) HitRegisteredAction(other, ChargeCollisionVector);
}

void RhinoCollisionMovingPlayer::onStart() {
    const Ref<AttackHandler> attack = find<AttackHandler>();
    attack->preventAttacks = true;
    // The target is not put back afterwards; release just allows attacks again.
    attack->setTarget({});
    if (const Ref<PlayerController> controller = find<PlayerController>()) controller->disablePlayer();
}

void RhinoCollisionMovingPlayer::onPhysicsStep() {
    CurrentTime += Time::delta();
    if (CurrentTime > MovementTime) return release();
    // The defaults of 5 units a second for 0.5 seconds carry him about 2.5 units if the blow is
    // level. Its height is dropped, so he is not lifted.
    object().moveBy(MovementDirection.flat() * (MovementSpeed * Time::delta()));
}

void RhinoCollisionMovingPlayer::release() {
    // One who has died on the way falls now: a player's death is seen only while he has his controls.
    if (const Ref<PlayerController> controller = find<PlayerController>()) controller->enablePlayer();
    find<ThirdPersonCharacter>()->Stop();
    find<AttackHandler>()->preventAttacks = false;
    // Has to stay the last step, since the component is gone after it.
    destroyNow(this);
}

}  // namespace corvane
