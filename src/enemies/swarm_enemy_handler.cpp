/*
 * Enlarges the enemy and attaches a skull while enabled, then undoes both and destroys itself when
 * disabled.
 */
#include "enemies/swarm_enemy_handler.h"

#include "enemies/enemy_size.h"
#include "engine/scene/templates.h"

namespace corvane {

void SwarmEnemyHandler::onEnable() {
    setSizeGrowth(_sizeGrowth);
    _skullSprite = instantiate(loadTemplate("Prefabs/LevelPieces/Objectives/SwarmSkullSprite"), object());
    // Dividing cancels the enemy's growth, so the skull keeps its own size.
    _skullSprite->setLocalScale(_skullSprite->localScale() / _sizeGrowth);
}

void SwarmEnemyHandler::onDisable() {
    setSizeGrowth(1);
    destroy(_skullSprite);
    destroyNow(this);
}

void SwarmEnemyHandler::setSizeGrowth(float size) {
    _sizeGrowth = size;
    EnemySize grown = EnemySize::of(object());
    // Starts from the original scale, so a new factor replaces the last.
    grown.scale = _orginalScale * size;
    grown.applyTo(object());
}

}  // namespace corvane
