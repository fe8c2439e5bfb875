/*
 * Gives the object it sits on a boost for a limited time. The base class has the derived class
 * apply the boost, shows a pooled particle effect that follows the object, and on time running out
 * or death takes the boost back and destroys the component.
 */
#include "level/pickups/item_effects.h"

#include "combat/attack/attack_handler.h"
#include "combat/controls/tap_to_move.h"
#include "combat/health/health_handler.h"
#include "combat/pooled_effects.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

/// The last particles die away as the effect ends.
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ItemEffect::describe(Type<ItemEffect>& type) { DESCRIBE_FIELDS(type, effectDuration, effectPoolId); }

void ItemEffect::onStart() {
    _healthHandler = find<HealthHandler>();
    // Has to come before the pool id is looked at, because the derived classes set that id in it.
    startEffect();
    _endTime = Time::now() + effectDuration;
    if (effectPoolId == PoolIds::POOLED_UNNASSIGNED) return;

    ensurePool(effectPoolId);
    _effectObject = placeFromPool(effectPoolId, object().position());
    if (_effectObject) _effectPs = _effectObject->find<ParticleSystem>();
    if (_effectPs) _effectPs->emission = true;
}

void ItemEffect::onUpdate() {
    const bool isDead = _healthHandler && _healthHandler->isDead();
    if (_effectObject) _effectObject->setPosition(object().position());
    // An effect of 10 seconds stops emitting at 9.5, or at once on death.
    if (_effectPs && (isDead || _endTime <= Time::now() + kFadeSeconds)) _effectPs->emission = false;
    if (!isDead && Time::now() < _endTime) return;
    removeEffect();
    destroy(Ref<Component>(this));
}

void ItemDamageEffect::describe(Type<ItemDamageEffect>& type) {
    type.base<ItemEffect>();
    DESCRIBE_FIELDS(type, damageModifier);
}

void ItemDamageEffect::startEffect() {
    effectPoolId = PoolIds::POOLED_ITEM_DAMAGE_EFFECT;
    _attackHandler = find<AttackHandler>();
    // Multiplying here and dividing at the end lets boosts overlap and end in any order: 2 and 1.5
    // give 3, and 1.5 remains when the first ends. The factor must not be zero.
    if (_attackHandler) _attackHandler->dmgModifier *= damageModifier;
}

void ItemDamageEffect::removeEffect() {
    if (_attackHandler) _attackHandler->dmgModifier /= damageModifier;
}

void ItemSpeedEffect::describe(Type<ItemSpeedEffect>& type) {
    type.base<ItemEffect>();
    DESCRIBE_FIELDS(type, speedModifier);
}

void ItemSpeedEffect::startEffect() {
    effectPoolId = PoolIds::POOLED_ITEM_SPEED_EFFECT;
    _movementHandler = find<TapToMove>();
    if (!_movementHandler) return;
    _movementHandler->setMovementSpeedModifier(_movementHandler->getMovementSpeedModifier() * speedModifier);
}

void ItemSpeedEffect::removeEffect() {
    if (!_movementHandler) return;
    // Divides the current modifier instead of restoring a saved one, which would wipe out changes
    // made in the meantime.
    _movementHandler->setMovementSpeedModifier(_movementHandler->getMovementSpeedModifier() / speedModifier);
}

}  // namespace corvane
