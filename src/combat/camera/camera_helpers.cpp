/*
 * Small camera components that work on their own: one passes a shake to the level's camera, one
 * keeps its object above the hero, one applies the quality settings, and one chases a target. The
 * chase camera moves in the physics step, easing towards a wanted place and then turning to its
 * target.
 */
#include "combat/camera/camera_helpers.h"

#include "combat/camera/camera_follow.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "shell/device/quality_manager.h"

namespace corvane {

void ShakeCameraFX::describe(Type<ShakeCameraFX>& type) {
    DESCRIBE_FIELDS(type, shakeTime, shakeAmount, shakeOnDisable);
}

void ShakeCameraFX::onEnable() {
    if (!shakeOnDisable) shake();
}

void ShakeCameraFX::onDisable() {
    if (shakeOnDisable) shake();
}

void ShakeCameraFX::shake() const {
    const Ref<CameraFollow> camera = CameraFollow::ofLevel();
    // A camera that is off is skipped, so the shake is lost rather than delayed.
    if (camera && camera->isActiveAndEnabled()) camera->shake(shakeTime, shakeAmount);
}

void FollowPlayer::describe(Type<FollowPlayer>& type) { DESCRIBE_FIELDS(type, height); }

void FollowPlayer::onUpdate() {
    // The hero is looked up until found and then kept; the object first moves on the update after
    // that.
    if (_player) {
        object().setPosition(_player->position() + Vec3::up() * height);
    } else if (const Ref<LevelController> level = LevelController::Instance()) {
        _player = level->player;
    }
}

void CameraSettings::onCreate() { QualityManager::CalculateQualitySettings(); }

void SmoothFollow::describe(Type<SmoothFollow>& type) {
    DESCRIBE_FIELDS(type, target, distance, height, damping, smoothRotation, rotationDamping, targetLookAtOffset,
                    bumperDistanceCheck, bumperCameraHeight, bumperRayOffset);
}

void SmoothFollow::onPhysicsStep() {
    object().setPosition(lerp(object().position(), wantedPosition(), Time::delta() * damping));
    // Aimed from the position just set, so the order of the two steps matters.
    const Quat aim = Quat::lookAlong(target->toWorld(targetLookAtOffset) - object().position(), target->up());
    object().setRotation(smoothRotation ? slerp(object().rotation(), aim, Time::delta() * rotationDamping) : aim);
}

Vec3 SmoothFollow::wantedPosition() const {
    const Vec3 behind = target->toWorld({0, height, -distance});
    const std::optional<CastHit> wall =
        Physics::raycast({target->toWorld(bumperRayOffset), -target->forward()}, bumperDistanceCheck);
    // A ray that meets the target itself does not count as a wall.
    if (!wall || &wall->object() == target.get()) return behind;
    // Takes the wall's point but eases the height. With a step of 0.02 and damping 5 the share is
    // 0.1, so a wall point at 2, a bumper height of 1 and a wanted height of 1 give 3 - 0.2 = 2.8.
    return wall->point.withY(lerp(wall->point.y + bumperCameraHeight, behind.y, Time::delta() * damping));
}

}  // namespace corvane
