/*
 * Has the player finish a set of disablers, which weaken a shield step by step, and then plant a
 * bomb. onCreate gathers the disablers, and onUpdate watches how many remain: a change in the
 * count fades the shield, and at none dropShield opens this objective's own circle and bar. From
 * then on plant runs each frame until the bomb is planted.
 */
#include "objectives/kinds/objective_disable_shield.h"

#include "campaign/text/ingame_text_handler.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "objectives/endings.h"
#include "objectives/objective_circle.h"
#include "shell/localization/localizer.h"

namespace corvane {
namespace {

constexpr float kBombShare = 0.25f;
/// Enough for the bomb's share alone to finish it.
constexpr float kDebugPlantingTime = 9999;
// What each disabler takes from the shield's look.
constexpr float kAlphaLoss = 0.2f;
constexpr float kRimFactor = 0.75f;

}  // namespace

void ShieldDisabler::describe(Type<ShieldDisabler>& type) {
    type.base<CapturePart>();
    DESCRIBE_FIELDS(type, effectBall, effectRay);
}

void ShieldDisabler::onCompleted() {
    // The bar stays for the delay, while the effects go out at once; either effect may be missing.
    start(hideBarAfter(kBarHideDelay));
    for (const Ref<ParticleSystem>& effect : {effectBall, effectRay}) {
        if (effect) effect->object().setActive(false);
    }
}

void ObjectiveDisableShield::describe(Type<ObjectiveDisableShield>& type) {
    type.base<BombObjective>();
    DESCRIBE_FIELDS(type, objectiveExp, expCurve, questProgress);
    DESCRIBE_FIELDS(type, plantBombTime, shieldPrefab, shieldMeshRenderer, objectToDestroy, ShieldDisabledAudioSource);
    DESCRIBE_STATE(type, _shieldDownComplete, _currentPlantBombTime);
}

void ObjectiveDisableShield::onCreate() {
    BombObjective::onCreate();
    shieldDisablers = CaptureParts(object());
    // Starting from the real count keeps the first update from taking it for a change and
    // weakening the shield.
    _prevFrameActiveDisablers = shieldDisablers.remaining();
}

void ObjectiveDisableShield::SetActive() {
    // Its own circle stays hidden until the shield is down.
    StandardObjective::SetActive();
    shieldDisablers.activate();
    say("OBJECTIVE_DISABLE_SHIELD");
}

void ObjectiveDisableShield::SetColor(Color color) {
    BombObjective::SetColor(color);
    shieldDisablers.setColor(color);
}

float ObjectiveDisableShield::GetProgress() const {
    // All disablers done and half the planting time give 0.75 + 0.125 = 0.875, so neither part
    // reaches 1 in normal play without the other.
    return (1 - kBombShare) * shieldDisablers.progress() + kBombShare * _currentPlantBombTime / plantBombTime;
}

bool ObjectiveDisableShield::IsFinished() const { return GetProgress() >= 1; }

void ObjectiveDisableShield::DebugFinish() {
    _currentPlantBombTime = kDebugPlantingTime;
    reportCompletion(Payout::None);
}

const ObjectiveCircle& ObjectiveDisableShield::circleToWorkIn() const {
    return shieldDisablers.nextCircle(*_objectiveCircle);
}

void ObjectiveDisableShield::onUpdate() {
    // Once the bomb is planted there is nothing left to do.
    if (!IsActive() || BombObjective::IsFinished()) return;
    // Repeated each frame once there is progress, so the early return above has to hold after
    // planting, or this would undo the sendWaves(false) in plant.
    if (shieldDisablers.progress() > 0) sendWaves(true);

    const int remaining = shieldDisablers.remaining();
    // The exchange stores the new count while comparing it with the old, so a steady count weakens
    // nothing.
    if (std::exchange(_prevFrameActiveDisablers, remaining) != remaining) weakenShield();
    if (remaining > 0) return;
    if (!_shieldDownComplete) dropShield();
    plant();
}

void ObjectiveDisableShield::weakenShield() {
    Material& shield = *shieldMeshRenderer->material();
    // An alpha of 1 goes to 0.8 and then 0.6, and the rim value to 0.75 and then 0.5625 of what it
    // was at first.
    shield.setColor(shield.color().withAlpha(shield.color().a - kAlphaLoss));
    shield.setFloat("_Rim", shield.getFloat("_Rim") * kRimFactor);
    if (ShieldDisabledAudioSource) ShieldDisabledAudioSource->play();
}

void ObjectiveDisableShield::dropShield() {
    _shieldDownComplete = true;
    showBar();
    _objectiveCircle->object().setActive(true);
    shieldPrefab->setActive(false);
}

void ObjectiveDisableShield::plant() {
    const bool isPlanting = _objectiveCircle->isActivated();
    _ingameText->setText(Localizer::text(isPlanting ? "OBJECTIVE_PLANTING_BOMB" : "OBJECTIVE_PLANT_BOMB"), true);
    // Grows by the work done inside and shrinks by plain frame time outside, stopping at 0 so that
    // absence leaves no debt.
    _currentPlantBombTime = std::max(0.0f, _currentPlantBombTime + (isPlanting ? workThisFrame() : -Time::delta()));
    questProgress->setFillAmount(inverseLerp(0, plantBombTime, _currentPlantBombTime));
    if (!isPlanting || _currentPlantBombTime < plantBombTime) return;

    disableAll({find<CapsuleCollider>()});
    sendWaves(false);
    plantBomb(*ObjectiveCircle::GetPlayer(), "Prefabs/Particles/ScaleableExplosion");
}

void ObjectiveDisableShield::onBlownUp() { objectToDestroy->setActive(false); }

}  // namespace corvane
