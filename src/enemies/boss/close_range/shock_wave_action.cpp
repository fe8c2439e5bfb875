/*
 * Sets off a shock wave in step with the boss's animation. Starting only fires the trigger; the
 * wave and the action's end both follow from the clip's event.
 */
#include "enemies/boss/close_range/shock_wave_action.h"

#include "combat/pooled_effects.h"
#include "enemies/boss/close_range/shock_wave.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr float kRecoverySeconds = 2;

}  // namespace

void ShockWaveAction::describe(Type<ShockWaveAction>& type) {
    DESCRIBE_FIELDS(type, BulletForce, Dmg, DmgType, HealthType, Radius, Time);
}

void ShockWaveAction::onStart() {
    if (!animator()) return giveUp("the boss has no animator");
    setTrigger("ShockWaveOn");
}

void ShockWaveAction::AnimationEvent(std::string_view /*name*/) {
    // If the pool gives no object, the wave is skipped but the action still ends 2 seconds later.
    if (const Ref<SceneObject> wave = placeFromPool(PoolIds::POOLED_SHOCK_WAVE, boss().position())) {
        wave->find<ShockWave>()->init(BulletForce, Dmg, DmgType, HealthType, Radius, Time);
    }
    runDetached(endAfter(kRecoverySeconds));
}

}  // namespace corvane
