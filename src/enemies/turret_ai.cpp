/*
 * Drives a turret through its shooting handler, whose target links the steps. Each update drops a
 * target that is out of range, then sets the servo's pitch and the attack loop to match. The late
 * update turns the barrel only when no target is left. Health and reload bars may be borrowed from
 * the level, and are hidden and shown again with the turret.
 */
#include "enemies/turret_ai.h"

#include "combat/attack/shooting_handler.h"
#include "combat/bars/health_bar_element.h"
#include "combat/health/health_handler.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_config.h"
#include "skills/gear/player_spawned.h"

namespace corvane {
namespace {

constexpr float kBarHeight = 125;
constexpr float kServoResponse = 10;
// Between two unit directions this is a distance of about 0.032, or roughly 1.8 degrees to either
// side of home.
constexpr float kHomeToleranceSquared = 0.001f;

}  // namespace

void TurretAI::describe(Type<TurretAI>& type) {
    type.base<AIHandler>();
    DESCRIBE_FIELDS(type, targetType, attackSoundLoop, lockRotation, idleRotationSpeed, ActivateServoMechanismSound,
                    ServoMovementAudioSourceRef, ServoMechanismMovementPitchMultiplier);
}

void TurretAI::onStart() {
    AIHandler::onStart();
    _shootingHandler = find<ShootingHandler>();
    // Home is the direction the barrel faces at the start, so it has to be read before the barrel
    // first turns.
    _initialRotation = _shootingHandler->rotatedTransform->forward();
    if (ServoMovementAudioSourceRef) _servoMechanismReferencePitch = ServoMovementAudioSourceRef->pitch;
    if (!_healthHandler->healthBarRoot || !_healthHandler->healthbar) borrowBars();
}

void TurretAI::borrowBars() {
    if (const Ref<LevelController> level = LevelController::Instance()) _element = level->requestHealthElement();
    // Without a level or a free element the turret works on without bars, which is why later uses
    // check the element first.
    if (!_element) return;

    _element->offsetY = kBarHeight;
    _element->assignOwner(&object());
    _healthHandler->healthbar = _element->healthFill;
    _healthHandler->healthBarRoot = _element->healthBase;
    _shootingHandler->reloadIndicator = _element->reloadFill;
    _shootingHandler->reloadIndicatorBase = _element->reloadBase;
    if (const Ref<PlayerSpawned> gear = find<PlayerSpawned>()) {
        gear->durationFill = _element->timerFill;
        gear->durationFillBase = _element->timerBase;
    }
}

void TurretAI::reset() {
    AIHandler::reset();
    if (!_element) return;
    // Undoes the hiding in onDisable, so that a reused turret has its bar again.
    _element->object().setActive(true);
    _element->healthBase->setActive(true);
}

void TurretAI::kill() {
    AIHandler::kill();
    playAttackLoop(false);
}

void TurretAI::onDisable() {
    AIHandler::onDisable();
    // This may follow a kill that already stopped the loop; the second call then finds no source
    // and does nothing.
    playAttackLoop(false);
    setActiveIfAny(_element, false);
}

void TurretAI::findTarget() {
    const Ref<PlayerSpawned> gear = find<PlayerSpawned>();
    // The search reaches only as far as the turret can shoot. Gear also passes its owner along,
    // other turrets pass null.
    _shootingHandler->setTarget(LevelInfo::Instance()->findClosestPriorityAdjusted(
        getCenter(), true, targetType, _shootingHandler->getRange(), gear ? gear->getOwner() : nullptr));
}

void TurretAI::onUpdate() {
    AIHandler::onUpdate();
    if (!object().isActive()) return;

    const bool hasTarget = _shootingHandler->isInAttackRange();
    // Dropped before the servo is tuned, so the pitch heads back to its reference and the idle
    // sweep can resume in the same frame.
    if (!hasTarget) _shootingHandler->setTarget(Ref<SceneObject>());
    // Paused, the loop falls silent but stays taken: it sounds again only once the turret has stopped firing.
    if (_audioSource && _audioSource->isPlaying() && Time::scale() <= 0) _audioSource->stop();
    if (ActivateServoMechanismSound && ServoMovementAudioSourceRef) tuneServo();
    playAttackLoop(hasTarget && !_shootingHandler->isReloading() && _shootingHandler->isAllowedAttackAngle());
}

void TurretAI::tuneServo() {
    // While the turret fires at a target neither case applies, and the pitch keeps heading for the
    // value chosen last.
    if (!_shootingHandler->getTarget()) {
        _servoMechanismTargetPitch = _servoMechanismReferencePitch;
    } else if (!_shootingHandler->isFiring()) {
        _servoMechanismTargetPitch = ServoMechanismMovementPitchMultiplier;
    }
    float& pitch = ServoMovementAudioSourceRef->pitch;
    // Closes a share of the remaining gap each frame: at 0.02 seconds that is a fifth, so from 1
    // towards 1.5 it goes to 1.1, then 1.18.
    pitch = lerp(pitch, _servoMechanismTargetPitch, kServoResponse * Time::delta());
}

void TurretAI::playAttackLoop(bool on) {
    // The member is emptied as the source stops, so a later call can take a new one. Repeated
    // calls with the same value change nothing, which lets onUpdate call this every frame.
    if (!on && _audioSource) std::exchange(_audioSource, {})->stop();
    if (!on || _audioSource) return;

    SoundSpecs* row = SoundConfig::rowToPlay(attackSoundLoop);
    if (row && !row->sounds.empty()) _audioSource = row->getSource(row->sounds.front());
    // With no source to be had, the next call that asks for the loop tries again.
    if (!_audioSource) return;
    _audioSource->loop = true;
    AudioManager::Instance()->playSound(*_audioSource);
}

void TurretAI::onLateUpdate() {
    if (_shootingHandler->getTarget()) return;
    SceneObject& barrel = *_shootingHandler->rotatedTransform;
    if (lockRotation && distanceSquared(barrel.forward(), _initialRotation) <= kHomeToleranceSquared) return;
    // A homing barrel whose steps are coarser than the mark's width can pass it, and goes round again.
    barrel.turnBy({0, idleRotationSpeed * Time::delta(), 0});
}

}  // namespace corvane
