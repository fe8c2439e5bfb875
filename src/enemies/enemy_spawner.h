#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Sends waves of enemies at the hero.
class EnemySpawner : public Component {
public:
    /// While it is off no new wave starts.
    void setActive(bool active);
    /// The next wave may start that many seconds from now.
    void pauseSpawner(float pauseTime);
};

}  // namespace corvane
