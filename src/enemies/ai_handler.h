#pragma once

#include "enemies/enemy_ids.h"
#include "engine/scene/component.h"

namespace corvane {

/// The brain of an enemy, a turret or the robot companion.
// TODO(enemies): the spawn phase, the decisions and the death sequence.
class AIHandler : public Component {
public:
    /// Freeze and resume the unit's animation while a status effect holds it.
    void stopAnimation();
    void startAnimation();

    EnemyIds enemyId = EnemyIds::ENEMY_NONE;
    /// The unit animates through an `Animator` instead of a `ClipPlayer`.
    bool isAnimationControllerActive = false;
};

}  // namespace corvane
