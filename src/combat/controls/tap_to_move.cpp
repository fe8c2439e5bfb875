/*
 * Turns touches or the stick into a target point and drives the character's motor towards it. Each
 * update reads the touches, drops a target that has been reached, moves, and only then bends the
 * body towards the closest enemy; the late update turns the head. Both kinds of input meet in
 * `movementVector`: a tap leaves a point on the terrain there, while the stick writes a new point
 * just ahead in each frame. The order matters, since the bend starts from the facing direction
 * that the move has just recorded.
 */
#include "combat/controls/tap_to_move.h"

#include "combat/attack/attack_handler.h"
#include "combat/camera/camera_main.h"
#include "combat/controls/joystick_handler.h"
#include "combat/controls/touchable_item.h"
#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/hero/third_person_character.h"
#include "combat/unit_shape.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui.h"
#include "level/session/level_controller.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kReachedDistanceSquared = 0.1f;
constexpr float kTouchRadius = 0.5f;
constexpr float kTouchReach = 100;
constexpr float kIndicatorHeight = 0.1f;
/// The camera looks along this heading, so "up" on the stick leads there.
constexpr float kViewYaw = 45;

// Without a target, the body bends towards an enemy that is nearer than this and no farther round than that.
constexpr float kBendDistance = 6;
constexpr float kBendDegrees = 105;
constexpr float kBendPerUnit = 0.5f;
constexpr float kHeadTurnShare = 0.75f;
constexpr float kHeadReturnDegreesPerSecond = 120;

bool isTapScheme() { return GameData::Instance()->getControlsType() == ControlsType::CONTROLS_TAP; }

bool canBeAttacked(const SceneObject& object) {
    const Ref<HealthHandler> health = object.find<HealthHandler>();
    return health && (health->type == HealthType::TYPE_HOSTILE || health->type == HealthType::TYPE_NEUTRAL);
}

}  // namespace

void TapToMove::describe(Type<TapToMove>& type) {
    type.base<MovementHandler>();
    DESCRIBE_STATE(type, _movementSpeedModifier);
    DESCRIBE_FIELDS(type, doubleTapTimeThreshold, doubleTapDeltaThreshold, cam, maxTrackedTouches,
                    movementIndicatorPrefab, sprintDragDelay, sprintRequiresDoubleTap, sprintDisabled, controlDisabled,
                    joystick, shootingMovementModifier);
}

void TapToMove::onStart() {
    _controller = find<ThirdPersonCharacter>();
    _attackHandler = find<AttackHandler>();
    _healthHandler = find<HealthHandler>();
    _rigidBody = find<RigidBody>();
    _terrainMask = LayerMask::named({"TerrainPlane"});
    if (joystick) _joystickHandler = joystick->find<JoystickHandler>();
    if (movementIndicatorPrefab) _movementIndicator = instantiate(movementIndicatorPrefab);
    showIndicator(false);
}

// The motor repeats its last step until it is told otherwise, so a held character would slide on.
void TapToMove::onDisable() { stop(false); }

// Height is ignored, and no target counts as reached. The limit is squared, so arrival is at about
// 0.32 units.
bool TapToMove::hasReachedTarget() const {
    return !movementVector || distanceSquared(movementVector->xz(), object().position().xz()) < kReachedDistanceSquared;
}

void TapToMove::setTarget(Ref<SceneObject> target) {
    movementVector = target ? std::optional(target->position()) : std::nullopt;
}

Vec3 TapToMove::getDirectionVector() const {
    return movementVector ? (*movementVector - object().position()).normalized() : Vec3::zero();
}

// Relies on the speed that `Move` last read from the body; -1 stands for no target.
float TapToMove::getTimeToTarget() const {
    return movementVector ? distance(*movementVector, object().position()) / speed : -1;
}

bool TapToMove::canSteer() const {
    const Ref<LevelController> level = LevelController::Instance();
    return (!level || level->gameRunning) && _enabled && !_healthHandler->isDead();
}

void TapToMove::onUpdate() {
    if (!canSteer()) return;
    readTouches();
    if (hasReachedTarget()) {
        _sprinting = false;
        movementVector.reset();
    }
    if (_draggingTime > sprintDragDelay && !sprintRequiresDoubleTap && !sprintDisabled) _sprinting = true;

    _attackHandler->preventAttacks = false;
    moveTowardsTarget();
    turnToNearestTarget();
}

void TapToMove::readTouches() {
    if (controlDisabled) return;
    // The finger may have lifted over a button, or during a pause.
    if (_dragFingerId) {
        const Touch* dragging = Input::findTouch(*_dragFingerId);
        if (!dragging || dragging->isLifted()) endDrag();
    }

    const std::span<const Touch> touches = Input::touches();
    for (const Touch& touch : touches.first(std::min(touches.size(), static_cast<std::size_t>(maxTrackedTouches)))) {
        if (!touch.isLifted() && !Ui::isOverUi(touch.position)) readTouch(touch);
    }
}

void TapToMove::endDrag() {
    _sprinting = false;
    _dragFingerId.reset();
    // A long drag is not the first half of a double tap.
    if (_draggingTime > sprintDragDelay) _lastTap = -1;
    _draggingTime = -1;
}

void TapToMove::readTouch(const Touch& touch) {
    const Ray ray = (cam ? cam : CameraMain::main())->screenPointToRay(touch.position);
    // Later phases count only for the finger that began the drag. Its target stays where the tap
    // put it until the dragging time passes the delay, and then follows the finger.
    if (touch.phase != TouchPhase::Began) {
        if (_dragFingerId != touch.id) return;
        _draggingTime += Time::delta();
        if (isTapScheme() && _draggingTime > sprintDragDelay) walkToTouch(touch, ray);
        return;
    }

    // Runs under each scheme, so a player with the stick can tap enemies and items too.
    const bool wasTaken = touchObjects(ray);
    if (!isTapScheme()) return;
    if (wasTaken) {
        _draggingTime = 0;
        _sprinting = false;
    } else if (!_dragFingerId || _dragFingerId == touch.id) {
        // A second finger cannot take over a drag that another one holds.
        _dragFingerId = touch.id;
        _draggingTime = 0;
        walkToTouch(touch, ray);
    }
}

// Goes through the hits until one takes the touch. An attackable object out of range does not do
// so by itself: under the tap scheme it stays the target while the character can walk to the
// touched ground, under the others the target is cleared again.
bool TapToMove::touchObjects(const Ray& ray) {
    for (const CastHit& hit : Physics::sphereCastAll(ray, kTouchRadius, kTouchReach)) {
        SceneObject& touched = hit.object();
        if (canBeAttacked(touched)) {
            _attackHandler->setTarget(touched);
            if (_attackHandler->isInAttackRange()) return true;
            if (!isTapScheme()) _attackHandler->setTarget({});
        }
        if (const Ref<ITouchableItem> item = touched.find<ITouchableItem>(); item && item->touched()) {
            object().lookAlong((centerOf(touched) - object().position()).flat());
            return true;
        }
    }
    return false;
}

void TapToMove::walkToTouch(const Touch& touch, const Ray& ray) {
    if (const std::optional<CastHit> ground = Physics::raycast(ray, kTouchReach, _terrainMask)) {
        // Only a beginning touch can be a double tap. A drag comes here frame after frame and
        // renews `_lastTap` below, so without this check its next frame would pass for a second
        // tap.
        if (touch.phase == TouchPhase::Began && isDoubleTap(touch)) {
            if (!sprintDisabled) _sprinting = true;
            // As if it had long been dragging, so that the target follows this finger from the start.
            _draggingTime = Time::now() - sprintDragDelay - 1;
        }
        movementVector = ground->point;
    } else {
        // No terrain under the finger: the old target stays, but the sprint ends.
        _sprinting = false;
    }
    _lastTap = Time::now();
    _lastTapLocation = touch.position;
}

// Both axes are divided by the width, so the tolerance is a square: at 0.05 on a screen 1000
// pixels wide, less than 50 pixels each way. A `_lastTap` of -1 lies at least a second back,
// beyond the default 0.3 seconds.
bool TapToMove::isDoubleTap(const Touch& touch) const {
    const Vec2 shift = (touch.position - _lastTapLocation) / Screen::size().x;
    return Time::now() - _lastTap < doubleTapTimeThreshold &&
           std::max(std::abs(shift.x), std::abs(shift.y)) < doubleTapDeltaThreshold;
}

void TapToMove::moveTowardsTarget() {
    if (isTapScheme() && movementVector) {
        showIndicator(true);
        return Move((*movementVector - object().position()).flat(), true);
    }

    const Vec2 stick = _joystickHandler ? _joystickHandler->stickDirection : Vec2::zero();
    // An AI-driven character comes here with an idle stick as well, which gives a zero direction
    // and keeps it from the stop below.
    if (stick != Vec2::zero() || _controller->IsAiOn()) {
        const Vec3 direction = Quat::angleAxis(kViewYaw, Vec3::up()) * Vec3::fromXZ(stick);
        // A full stick puts this one unit ahead, beyond the arrival distance, and gives
        // `hasTarget` and `getDirectionVector` an answer under the stick too.
        movementVector = object().position() + direction;
        return Move(direction, true);
    }

    showIndicator(false);
    stop(true);
    _draggingTime = 0;
    _facingDirection = object().forward();
}

// Callers must have a target before they pass true.
void TapToMove::showIndicator(bool shown) {
    if (!_movementIndicator) return;
    if (shown) _movementIndicator->setPosition(*movementVector + Vec3::up() * kIndicatorHeight);
    _movementIndicator->setActive(shown);
}

void TapToMove::Move(Vec3 direction, bool sprint) {
    _sprinting = sprint;
    _attackHandler->preventAttacks = false;
    const float factor = _attackHandler->isFiring() ? shootingMovementModifier : 1;
    _controller->Move(direction.normalized(), false, false, _sprinting, factor * _movementSpeedModifier);
    _facingDirection = object().forward();
    speed = _rigidBody->velocity().length();
}

void TapToMove::stop(bool removeTarget) {
    if (removeTarget) movementVector.reset();
    if (_controller) _controller->Stop();
}

// Bends the body part of the way and lets the head go further. With an enemy 2 units off at 35
// degrees, nearness is 4 and the pull (1 - 35/105) * 4 * 0.5 = 1.33, which turns the body by about
// 20 degrees; the head gets 35 * 0.75 = 26.25. From 6 units on the pull is zero and only the head
// turns.
void TapToMove::turnToNearestTarget() {
    _shouldLookAtTarget = false;
    const AttackHandler& gun = *_attackHandler;
    if (isTapScheme() || !gun.isTargetingAllowed() || gun.getTarget() || gun.isFiring()) return;
    const Ref<SceneObject> nearest = gun.getClosestTarget();
    if (!nearest) return;

    _headRotation = object().rotation();
    const Vec3 toEnemy = nearest->position() - object().position();
    const float degrees = signedAngle(_facingDirection, toEnemy.flat(), Vec3::up());
    if (std::abs(degrees) >= kBendDegrees) return;

    const float nearness = kBendDistance - std::min(toEnemy.length(), kBendDistance);
    const float pull = (1 - std::abs(degrees) / kBendDegrees) * nearness * kBendPerUnit;
    object().lookAlong(_facingDirection + toEnemy.flat().normalized() * pull);
    _shouldLookAtTarget = true;
    _headAngle = degrees * kHeadTurnShare;
}

void TapToMove::onLateUpdate() {
    if (_headAngle == 0) return;
    if (!_shouldLookAtTarget) {
        // Ends on exactly zero, which the test above relies on; from the widest angle, about 105 *
        // 0.75 = 78.75 degrees, it takes some 0.66 seconds.
        _headAngle = moveTowards(_headAngle, 0, kHeadReturnDegreesPerSecond * Time::delta());
    }
    if (!_headObject) _headObject = headOf(object());
    if (_headObject) _headObject->setRotation(_headRotation * Quat::angleAxis(_headAngle, Vec3::up()));
}

}  // namespace corvane
