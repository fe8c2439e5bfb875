#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The steps that the frog's actions share.
class FrogBehaviourHelper {
public:
    /// Ends once the cosine of the angle that is left exceeds `acceptLevel`. `speed` is in degrees a second.
    static Routine RotateTowardTargetRoutine(Ref<SceneObject> toRotate, Ref<SceneObject> rotateToward,
                                             float speed = 150, float acceptLevel = 0.92f);
    /// Turns again whenever the target has moved aside, for ever.
    static Routine keepFacing(Ref<SceneObject> toRotate, Ref<SceneObject> rotateToward);

    /// Hurts and shoves the hero's side in a wide circle in front of `parent`.
    static void applyDamage(const SceneObject& parent, float dmg, Ref<SceneObject> attacker);
    /// One `interval` of damage to the hero's side in the cone of a jet, if there is a jet.
    static void applyBreathDamage(Ref<SceneObject> parent, float interval, Ref<SceneObject> flameParticles,
                                  float coneAngle, float coneLength, float damagePerSecond);
};

}  // namespace corvane
