/*
 * Adds sine offsets to a position or rotation cached beforehand and writes the sum, so moves made
 * by other code are overwritten at the next update. SineMovement keeps its own clock, and the
 * other two read Time::now().
 */
#include "ui/motion/sine_movement.h"

#include <cmath>

#include "engine/scene/describe.h"

namespace corvane {
namespace {

// A period of 0 means no sway, not a division by zero. With period 4, time 1 gives sin(pi / 2) =
// 1.
float wave(float time, float period) { return period != 0 ? std::sin(time * (2 * kPi / period)) : 0; }

}  // namespace

void SineMovement::describe(Type<SineMovement>& type) {
    DESCRIBE_FIELDS(type, MaxPositionOffset, SinePeroid, TimeOffset);
    DESCRIBE_METHODS(type, ResetInitialPosition, Pause, UnPause);
}

void SineMovement::onEnable() {
    // A zero centre counts as not yet recorded; updating from it would throw the object towards
    // its parent's origin.
    if (initialPosition != Vec3{}) onUpdate();
}

void SineMovement::onUpdate() {
    if (isPaused) return;
    // Stands still during a pause, so the sway resumes where it stopped.
    time += Time::delta();
    object().setLocalPosition(initialPosition + MaxPositionOffset * wave(time + TimeOffset, SinePeroid));
}

void SineRotation::describe(Type<SineRotation>& type) { DESCRIBE_FIELDS(type, MaxRotationOffset, SinePeroid); }

void SineRotation::onUpdate() {
    object().setLocalEulerAngles(initialRotation + MaxRotationOffset * wave(Time::now(), SinePeroid));
}

void RotateAroundObject::describe(Type<RotateAroundObject>& type) {
    DESCRIBE_FIELDS(type, rotationSpeed, maxRotation, translationSpeed, maxTranslation);
}

void RotateAroundObject::onCreate() {
    cachedRot = object().eulerAngles();
    cachedPos = object().position();
}

void RotateAroundObject::onUpdate() {
    object().setEulerAngles(cachedRot.withY(-maxRotation * std::sin(Time::now() * rotationSpeed)));
    object().setPosition(cachedPos + Vec3::right() * (maxTranslation * std::sin(Time::now() * translationSpeed)));
}

}  // namespace corvane
