/*
 * Drives the drone through roaming and then leaving, with _objectiveEnded choosing between them
 * every frame. Roaming alternates flight and rest on one timestamp, which a flight sets in its
 * first frame and a rest clears at its end. It moves the whole object but turns only the body,
 * whereas leaving moves the body alone, towards points in front of the camera. The capture area's
 * completion event starts the leaving, whose phases follow the order of the enum.
 */
#include "objectives/kinds/drone_movement.h"

#include "combat/camera/camera_main.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "objectives/kinds/objective_capture_area.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// Roaming.
constexpr float kRoamingLeanRate = 5;
// About 172 degrees, so one pause is nearly enough for a half turn.
constexpr float kRadiansPerPause = 3;
constexpr float kFeelerHeight = 2;
constexpr float kFeelerLength = 1;
constexpr float kLeastOffset = 0.3f;

// Leaving.
constexpr float kLeavingLeanRate = 1;
constexpr float kLeavingTurnRate = 1;
constexpr float kHesitation = 0.2f;
constexpr float kStageDistance = 15;
constexpr float kStageHeight = -2;
constexpr float kExitHeight = 10;
constexpr float kGazeDrop = 10;
constexpr float kFacingAngle = 36;
constexpr float kShowSeconds = 1.5f;
constexpr float kApproachSpeed = 10;
constexpr float kShowSpeed = 3;
constexpr float kExitSpeed = 5;
constexpr float kExitReach = 0.2f;

constexpr float kFadePerSecond = 2;

const SceneObject& camera() { return CameraMain::main()->object(); }

// The distance runs along the camera's view, but the height is added along the world's up axis.
// Callers ask again each frame, so the point travels with the camera.
Vec3 beforeCamera(float height) {
    return camera().position() + camera().forward() * kStageDistance + Vec3::up() * height;
}

}  // namespace

void DroneMovement::describe(Type<DroneMovement>& type) {
    DESCRIBE_FIELDS(type, pauseTime, flyTime, sphereRadius, minAnglePerTimeUnit, maxAnglePerTimeUnit);
    DESCRIBE_STATE(type, _pause, _objectiveEnded);
}

void DroneMovement::onStart() {
    // The body must exist. The animator and the sound source are tested before use and may be
    // absent.
    body = findInChildren<RigidBody>()->object();
    _animator = findInChildren<Animator>();
    _audioSource = findInChildren<SoundSource>();
    _initialPosition = object().position();
    find<ObjectiveCaptureArea>()->onObjectiveCompleted.add(this, &DroneMovement::onObjectiveComplete);
}

void DroneMovement::onUpdate() {
    if (_audioSource) fadeSound();
    if (_objectiveEnded) return leave();
    _pause ? rest() : fly();
}

void DroneMovement::rest() {
    lean(0, kRoamingLeanRate);
    // The timestamp is still the start of the flight, so both times are added: with the defaults,
    // a rest ends 5 seconds after take-off. Clearing it makes the next flight record its own
    // start.
    if (Time::now() - *_timeStamp > flyTime + pauseTime) {
        _timeStamp.reset();
        _pause = false;
    } else {
        turnBody(_targetDir, kRadiansPerPause / pauseTime);
    }
}

void DroneMovement::fly() {
    lean(1, kRoamingLeanRate);
    if (!_timeStamp) {
        _timeStamp = Time::now();
    } else if (Time::now() - *_timeStamp > flyTime) {
        pause();
    } else if (Physics::raycast({object().position() + Vec3::up() * kFeelerHeight, body->forward()}, kFeelerLength)) {
        // As if the flight had run its course, so that the pause is no longer than any other.
        _timeStamp = Time::now() - flyTime;
        pause();
    } else {
        body->turnBy({0, _currentAngle * Time::delta(), 0});
        // A drawn length of 8 with a flyTime of 4 gives a speed of 2. The length and the turn rate
        // are both 0 until the first pause draws them, so the first flight stays in place.
        object().moveBy(body->forward() * (_movementDivider * Time::delta() / flyTime));
    }
}

void DroneMovement::pause() {
    _pause = true;
    // Draws points around the starting place until one lies at least sphereRadius from where the
    // drone is now. From the centre with a radius of 10, offsets of 0.3 and 0.3 give a length of
    // about 4.2 and are drawn again, while 0.8 and 0.8 give about 11.3 and pass.
    do {
        const Vec3 offset{getRandomPos(), 0, getRandomPos()};
        _targetDir = _initialPosition + offset * sphereRadius - object().position();
        _movementDivider = _targetDir.length();
    } while (_movementDivider < sphereRadius);

    _currentAngle = Random::range(minAnglePerTimeUnit, maxAnglePerTimeUnit);
    if (Random::value() < 0.5f) _currentAngle = -_currentAngle;
}

float DroneMovement::getRandomPos() {
    return Random::value() < 0.5f ? Random::range(-1.0f, -kLeastOffset) : Random::range(kLeastOffset, 1.0f);
}

void DroneMovement::onObjectiveComplete() {
    _objectiveEnded = true;
    enterPhase(FlyPhase::PAUSE);
}

void DroneMovement::enterPhase(FlyPhase phase) {
    _flyPhase = phase;
    // An infinite start makes the elapsed time negative, so showing off cannot time out before
    // showOff puts in a real time.
    _endTimestamp = phase == FlyPhase::REACH_TARGET ? kInfinity : Time::now();
}

void DroneMovement::leave() {
    // A phase that ends hands over to the next within the frame.
    using enum FlyPhase;
    // The tests below stand in phase order and read _flyPhase afresh, which lets a finished phase
    // run into the next. The end of braking and the change between the two turns wait for the next
    // frame.
    if (_flyPhase == PAUSE) return brake();
    if (_flyPhase == ROTATING_Y_TARGET || _flyPhase == ROTATING_XZ_TARGET) turnToCamera();
    if (_flyPhase == FLYING_TO_TARGET) approachCamera();
    if (_flyPhase == REACH_TARGET) showOff();
    if (_flyPhase == REACH_TARGET_FLY) climbAway();
}

void DroneMovement::brake() {
    if (Time::now() - _endTimestamp >= kHesitation) {
        // At the leaving rate the lean loses only about 0.2 during the hesitation, so the rest is
        // dropped here.
        _movementForward = 0;
        enterPhase(FlyPhase::ROTATING_Y_TARGET);
    }
    lean(0, kLeavingLeanRate);
}

void DroneMovement::turnToCamera() {
    const bool isLevelTurn = _flyPhase == FlyPhase::ROTATING_Y_TARGET;
    const Vec3 way = beforeCamera(kStageHeight) - body->position();
    // The first turn leaves out the height, so the drone swings round before it tilts towards the
    // stage.
    if (!turnBody(isLevelTurn ? way.flat() : way, kLeavingTurnRate)) return;
    enterPhase(isLevelTurn ? FlyPhase::ROTATING_XZ_TARGET : FlyPhase::FLYING_TO_TARGET);
}

void DroneMovement::approachCamera() {
    lean(1, kLeavingLeanRate);
    if (Time::now() - _endTimestamp < kHesitation) return;
    const Vec3 stage = beforeCamera(kStageHeight);
    turnBody(stage - body->position(), kLeavingTurnRate);
    // Relies on moveTowards landing exactly on the target once it is within a step.
    if (moveBody(stage, kApproachSpeed) == 0) enterPhase(FlyPhase::REACH_TARGET);
}

void DroneMovement::showOff() {
    lean(0, kLeavingLeanRate);
    const Vec3 toCamera = camera().position() - body->position();
    // The gaze is aimed below the lens, but facing is measured to the lens itself. On the stage of
    // a level camera the two are about 35.7 degrees apart, just within kFacingAngle, so change the
    // drop and the angle together.
    turnBody(toCamera + Vec3::down() * kGazeDrop, kLeavingTurnRate);
    moveBody(beforeCamera(kStageHeight), kShowSpeed);

    // Its show counts from when it first faces the lens.
    if (angle(body->forward(), toCamera) < kFacingAngle) _endTimestamp = std::min(_endTimestamp, Time::now());
    if (Time::now() - _endTimestamp > kShowSeconds) enterPhase(FlyPhase::REACH_TARGET_FLY);
}

void DroneMovement::climbAway() {
    if (moveBody(beforeCamera(kExitHeight), kExitSpeed) < kExitReach) object().setActive(false);
}

bool DroneMovement::turnBody(Vec3 direction, float radiansPerSecond) const {
    const float step = radiansPerSecond * kRadToDeg * Time::delta();
    // Measured before the turn: if the remaining angle fits in this step, the turn below completes
    // it.
    const bool arrives = angle(body->forward(), direction) <= step;
    body->lookAlong(rotateTowards(body->forward(), direction, step));
    return arrives;
}

float DroneMovement::moveBody(Vec3 target, float speed) const {
    const Vec3 next = moveTowards(body->position(), target, speed * Time::delta());
    body->setPosition(next);
    return distance(next, target);
}

void DroneMovement::lean(float forward, float perSecond) {
    _movementForward = moveTowards(_movementForward, forward, perSecond * Time::delta());
    if (_animator) _animator->setFloat("Forward", _movementForward);
}

void DroneMovement::fadeSound() const {
    float& volume = _audioSource->volume;
    if (!GameData::Instance()->isSoundEnabled()) {
        volume = 0;
    } else if (LevelController::Instance()->gameRunning) {
        volume = moveTowards(volume, 1, kFadePerSecond * Time::delta());
    } else {
        // Unscaled time lets the fade go on even if game time stands still. A full fade takes half
        // a second.
        volume = moveTowards(volume, 0, kFadePerSecond * Time::unscaledDelta());
    }
}

}  // namespace corvane
