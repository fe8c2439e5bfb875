#pragma once

#include "combat/health/health_type.h"
#include "skills/gear/activatable.h"
#include "skills/gear/melee/owner_takeover.h"

namespace corvane {

class ThirdPersonCharacter;

/// Its owner dashes straight ahead, through enemies and their shots. Each unit in the way is punched once, which stops
/// the dash for a moment and slows it.
class ChargeSkill : public Activatable {
public:
    static void describe(Type<ChargeSkill>& type);

    std::vector<Vec3> getSpawnPosition() override { return {Vec3::zero()}; }
    void activate(float end) override;
    void deactivate() override { object().setActive(false); }
    bool isBlockingOtherActivations() const override { return true; }

    float getDamage() const;
    float getChargingTime() const;

private:
    void onUpdate() override;
    /// Ends the dash, also when the mission is left in the middle of it.
    void onDisable() override;

    void punchUnitsInReach();

    /// Added to the end time that it is given.
    float chargingTime = 0;
    /// The motor's speed factor, per second of frame time.
    float chargingSpeed = 0;
    float chargeRadius = 0;
    Ref<SceneObject> chargeParticlePrefab;
    std::vector<HealthType> punchTargetTypes;

    OwnerTakeover takeover{"ChargeSkill"};
    Ref<ThirdPersonCharacter> _controller;
    Ref<SceneObject> _chargeEffectObject;
    std::vector<Ref<SceneObject>> _alreadyHitTargets;
    bool _started = false;
    Vec3 _movementVector;
    float _actualDamageToApply = 0;
    float _actualTimeToCharge = 0;
    /// The dash stands still until this time.
    float _moveChargeTime = 0;
    float _moveSpeed = 1;
};

}  // namespace corvane
