#pragma once

#include "engine/scene/component.h"
#include "state/config/pool_ids.h"

namespace corvane {

class AttackHandler;
class HealthHandler;
class ParticleSystem;
class TapToMove;

/// What a timed power-up adds to its collector. Each undoes only its own share, so effects stack. It removes itself
/// when its time is up or its carrier dies.
class ItemEffect : public Component {
public:
    static void describe(Type<ItemEffect>& type);

protected:
    void onStart() override;
    void onUpdate() override;

    virtual void startEffect() {}
    virtual void removeEffect() {}

    /// The visual that follows the carrier.
    PoolIds effectPoolId = PoolIds::POOLED_UNNASSIGNED;

private:
    float effectDuration = 15;
    Ref<HealthHandler> _healthHandler;
    Ref<SceneObject> _effectObject;
    Ref<ParticleSystem> _effectPs;
    float _endTime = 0;
};

class ItemDamageEffect : public ItemEffect {
public:
    static void describe(Type<ItemDamageEffect>& type);

private:
    void startEffect() override;
    void removeEffect() override;

    float damageModifier = 3;
    Ref<AttackHandler> _attackHandler;
};

class ItemSpeedEffect : public ItemEffect {
public:
    static void describe(Type<ItemSpeedEffect>& type);

private:
    void startEffect() override;
    void removeEffect() override;

    float speedModifier = 1.33f;
    Ref<TapToMove> _movementHandler;
};

}  // namespace corvane
