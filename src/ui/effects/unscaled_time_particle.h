#pragma once

#include "engine/scene/component.h"

namespace corvane {

class ParticleSystem;

/// Keeps the particle system beside it, and those below, playing on real time while the game stands still.
class UnscaledTimeParticle : public Component {
public:
    /// Below this clock speed the game counts as stopped.
    static constexpr float kStoppedScale = 0.01f;

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<ParticleSystem> particles;
};

}  // namespace corvane
