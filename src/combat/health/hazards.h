#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// A zone that, for a while after it starts, hurts the hero's side in pulses and pushes it away.
class AreaDamage : public Component {
public:
    static void describe(Type<AreaDamage>& type);

    /// Seconds.
    float Duration = 3;
    /// Per second.
    float Damage = 10;

private:
    void onStart() override { start(pulse()); }
    Routine pulse();
    void hurtFriendsNearby();
};

/// A trigger volume that burns whatever is tagged "Player" for as long as it stays inside.
class LaserHeatDamage : public Component {
public:
    static void describe(Type<LaserHeatDamage>& type);

    /// Before the mission's difficulty; read at the start.
    float DamagePerSecond = 0;

private:
    void onStart() override;
    void onTriggerStay(Collider& other) override;

    float scaledDamagePerSecond = 0;
};

/// A trigger volume that lands a harmless hit on the units that enter it, so that they turn on the shield.
class ShieldFakeDamage : public Component {
public:
    static void describe(Type<ShieldFakeDamage>& type);

private:
    void onTriggerEnter(Collider& other) override;

    Ref<SceneObject> shield;
};

}  // namespace corvane
