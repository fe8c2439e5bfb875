/*
 * Steers a bot on each update: it decides whether to follow the hero, keeps the target in
 * `movementVector`, and then walks there or stops. A target set elsewhere is walked to in the same
 * way while the bot is not following.
 */
#include "leaderboards/ghost_movement_handler.h"

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "engine/scene/describe.h"

namespace corvane {

void GhostMovementHandler::describe(Type<GhostMovementHandler>& type) {
    type.base<TapToMove>();
    DESCRIBE_FIELDS(type, followDistance, stopDistance);
}

void GhostMovementHandler::onStart() {
    TapToMove::onStart();
    controlDisabled = true;
}

void GhostMovementHandler::onUpdate() {
    if (!canSteer()) return;
    const Ref<SceneObject> hero = levelHero();
    if (hero && hero->isActive()) {
        const float squared = distanceSquared(hero->position().xz(), object().position().xz());
        // Between the two distances the state stays as it was: with 4 and 2.5, a bot at 3 walks on
        // if it was following and otherwise stays.
        if (squared > followDistance * followDistance) _isFollowing = true;
        if (_isFollowing && squared < stopDistance * stopDistance) {
            _isFollowing = false;
            // Without a target, `moveTowardsTarget` stops the bot in this same update.
            movementVector.reset();
        }
        if (_isFollowing) movementVector = hero->position();
    }
    _attackHandler->preventAttacks = false;
    moveTowardsTarget();
}

void GhostMovementHandler::moveTowardsTarget() {
    if (movementVector && !hasReachedTarget()) return Move((*movementVector - object().position()).flat(), true);
    stop(true);
}

}  // namespace corvane
