/*
 * Adds a lasting effect to the basic blow. With a `dpsEffect`, `delayedAttack` shows it for a
 * while, and `onUpdate` deals damage in every frame in which it is active and the target is within
 * reach; without one, the base class strikes once.
 */
#include "combat/attack/melee_handler.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {

void MeleeHandler::describe(Type<MeleeHandler>& type) {
    type.base<AttackHandler>();
    DESCRIBE_FIELDS(type, dpsEffect, dpsEffectDuration);
}

void MeleeHandler::reset() {
    AttackHandler::reset();
    hideEffect();
}

void MeleeHandler::onStart() {
    AttackHandler::onStart();
    maxAngleDelta = -1;
    if (!getSpecs().isMeleeAttack) Debug::LogError("Assigned a ranged attack for a melee attack handler!", object());
}

void MeleeHandler::onUpdate() {
    AttackHandler::onUpdate();
    if (!dpsEffect || !dpsEffect->isActiveSelf() || !isTargetWithinBlow()) return;

    // Keeps a duration of 0 from dividing by zero.
    const float duration = dpsEffectDuration == 0 ? 1 : dpsEffectDuration;
    // A damage of 30 over 1.5 seconds is 20 a second, or 0.4 in a frame of 0.02 seconds.
    hitTarget(getDamage() * dmgModifier / duration * Time::delta(), "");
}

// A stun cancels the routine that would have hidden the effect, which would then hurt without end.
void MeleeHandler::onDisable() { hideEffect(); }

Routine MeleeHandler::delayedAttack() { return dpsEffect ? showEffect() : AttackHandler::delayedAttack(); }

Routine MeleeHandler::showEffect() {
    co_await seconds(_contactDelay);
    if (!getTarget()) co_return;

    dpsEffect->setActive(true);
    co_await seconds(dpsEffectDuration);
    hideEffect();
    attackCallback();
}

void MeleeHandler::hideEffect() { setActiveIfAny(dpsEffect, false); }

}  // namespace corvane
