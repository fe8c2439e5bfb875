#pragma once

#include "skills/gear/homing/homing_projectile.h"

namespace corvane {

/// A needle that stitches through enemies until its gear item ends. It loses turn rate inside a unit, so that it swings
/// out and comes back for another pass.
class HomingNeedleAI : public HomingProjectile {
public:
    static void describe(Type<HomingNeedleAI>& type);
    HomingNeedleAI() : HomingProjectile("Gear_HomingNeedle", "HOMING_NEEDLE") {}

private:
    void onEnable() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    Routine search();

    float Speed = 5;
    /// Degrees a second, for each second of chase.
    float angularSpeedIncrease = 160;

    /// Several colliders at once slow its turn no more than one.
    bool isSlowedThisStep = false;
};

}  // namespace corvane
