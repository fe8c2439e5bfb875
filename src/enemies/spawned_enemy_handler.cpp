/*
 * Compares the enemy's distance to the hero in every update, adjusts its speed if asked to, and
 * removes it beyond the limit. Disabling restores the speed and destroys the component, so it has
 * to be added again for another life.
 */
#include "enemies/spawned_enemy_handler.h"

#include "combat/hero/character_traits.h"
#include "combat/movement/movement_handler.h"
#include "enemies/ai_handler.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

// With the default limit of 27.5, the enemy hurries between 20 and 27.5 units from the hero.
constexpr float kHurryDistance = 20;
constexpr float kHurryFactor = 3;

}  // namespace

void SpawnedEnemyHandler::describe(Type<SpawnedEnemyHandler>& type) {
    DESCRIBE_FIELDS(type, maxDistanceToPlayer, movementHack);
}

void SpawnedEnemyHandler::onStart() {
    _player = levelHero();
    _movementHandler = find<MovementHandler>();
    if (_movementHandler) _baseMovementSpeed = _movementHandler->speed;
}

void SpawnedEnemyHandler::onUpdate() {
    if (!_player) return;
    const float gap = distance(object().position(), _player->position());
    if (movementHack && _movementHandler) {
        // Worked out from the stored base, so the factor never piles up: 4 becomes 12 far away and
        // 4 again nearby.
        _movementHandler->speed = _baseMovementSpeed * (gap > kHurryDistance ? kHurryFactor : 1);
    }
    if (gap > maxDistanceToPlayer) removeEnemy();
}

void SpawnedEnemyHandler::removeEnemy() {
    if (const Ref<AIHandler> brain = find<AIHandler>()) {
        brain->kill(false, false);
    } else {
        object().setActive(false);
    }
}

void SpawnedEnemyHandler::onDisable() {
    // A speed that this did not change is left alone: a slowdown that the enemy died under is yet to be undone.
    if (movementHack && _movementHandler) _movementHandler->speed = _baseMovementSpeed;
    destroyNow(this);
}

}  // namespace corvane
