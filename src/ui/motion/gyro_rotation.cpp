/*
 * Turns the gyroscope's rate of turn, not its orientation, into a small tilt that the object
 * follows smoothly. When the device is still the target is zero, so the object drifts back to
 * level.
 */
#include "ui/motion/gyro_rotation.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr float kGyroscopeInterval = 0.1f;
constexpr float kDegreesPerRate = 20;
constexpr float kFollowSpeed = 3;

}  // namespace

void GyroRotation::describe(Type<GyroRotation>& type) { DESCRIBE_FIELDS(type, XStrength, YStrength); }

Quat GyroRotation::GyroAttitude() { return Quat::euler(Input::rotationRate() * kDegreesPerRate); }

void GyroRotation::onStart() { Input::enableGyroscope(kGyroscopeInterval); }

void GyroRotation::onUpdate() {
    // A rate of 1 about x gives 20 degrees, doubled to 40; its sine of 0.64 times -3 is a tilt of
    // about -1.9. The sine also makes 350 degrees count the same as -10.
    const Vec3 doubled = GyroAttitude().eulerAngles() * (2 * kDegToRad);
    const Vec3 target{std::sin(doubled.x) * XStrength, std::sin(doubled.y) * YStrength, 0};
    // The first frame starts on the target, so there is no swing from zero.
    if (!std::exchange(initialized, true)) actualEuler = target;
    actualEuler = lerp(actualEuler, target, kFollowSpeed * Time::unscaledDelta());
    object().setEulerAngles(actualEuler);
}

}  // namespace corvane
