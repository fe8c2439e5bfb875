#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Image;
class ParticleSystem;

/// The circle on which a mortar shell will land. It counts down, drops the shell, hurts the hero's side and removes
/// itself, whatever becomes of the boss.
class AreaAttackIndicator : public Component {
public:
    static void describe(Type<AreaAttackIndicator>& type);

private:
    void onStart() override;
    Routine countDown();
    void scaleTo(float scale);
    void updateTimer(float value);
    /// Gives the explosion's effect.
    Ref<SceneObject> explode();
    void applyDamage();

    Ref<Image> TimerImage;
    /// Seconds from when it has grown to its size.
    float ExplosionTime = 4;
    Ref<ParticleSystem> CirclesParticleSystem;
    Ref<ParticleSystem> SmokeParticleSystem;
    /// The shell: a child, high above the centre.
    Ref<SceneObject> Projectile;
    float Damage = 50;

    float scaledDamage = 0;
};

}  // namespace corvane
