/*
 * Turns, eases and projects 3D vectors. `slerp` hands its work to `rotateTowards`, giving it the
 * share `t` of the whole angle and of the difference in length; `rotateTowards` steps the length
 * with `moveTowards` and the direction with a `Quat`. A zero vector has no direction, so the
 * angular functions deal with it before they divide or turn.
 */
#include "engine/core/vector.h"

#include "engine/core/quat.h"

namespace corvane {

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    if (from == Vec3{} || to == Vec3{} || t >= 1) return lerp(from, to, t);
    t = clamp01(t);
    return rotateTowards(from, to, angle(from, to) * t, std::abs(to.length() - from.length()) * t);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 way = target - current;
    const float remaining = way.length();
    return remaining <= maxStep || remaining == 0 ? target : current + way / remaining * maxStep;
}

Vec3 rotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthStep) {
    if (current == Vec3{} || target == Vec3{}) return moveTowards(current, target, maxLengthStep);

    const float length = moveTowards(current.length(), target.length(), maxLengthStep);
    if (angle(current, target) <= maxDegrees) return target * (length / target.length());

    // Opposite vectors have a zero cross product and so no axis of their own; a perpendicular one
    // stands in.
    const Vec3 axis = cross(current.normalized(), target.normalized());
    return Quat::angleAxis(maxDegrees, axis == Vec3{} ? perpendicular(current) : axis) * current.normalized() * length;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    constexpr float kShortestTime = 1e-4f;
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, kShortestTime);

    // The exact solution of the spring, so the result does not depend on the frame rate.
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // A far target is replaced by the nearer point `current - stretch`: with `maxSpeed` 10 and
    // `smoothTime` 0.5 it lies at most 5 away.
    const Vec3 stretch = clampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stretch * frequency) * deltaTime;
    const Vec3 next = current - stretch + (stretch + drift) * decay;
    velocity = (velocity - drift * frequency) * decay;

    // Positive once `next` lies beyond the target as seen from `current`. Clearing the velocity
    // keeps the next call from carrying on past it.
    const bool overshot = dot(target - current, next - target) > 0;
    if (overshot) velocity = {};
    return overshot ? target : next;
}

float angle(Vec3 a, Vec3 b) {
    if (a == Vec3{} || b == Vec3{}) return 0;
    // `atan2` needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine
    // does not.
    return std::min(std::atan2(cross(a, b).length(), dot(a, b)) * kRadToDeg, 180.0f);
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) { return angle(from, to) * sign(dot(axis, cross(from, to))); }

Vec3 project(Vec3 v, Vec3 direction) {
    return direction == Vec3{} ? Vec3{} : direction * (dot(v, direction) / direction.lengthSquared());
}

Vec3 perpendicular(Vec3 v) {
    constexpr float kSteep = 0.9f;
    // Projecting up onto the plane of a nearly vertical `v` would leave almost nothing to
    // normalise, so right takes over.
    const Vec3 reference = std::abs(v.normalized().y) < kSteep ? Vec3::up() : Vec3::right();
    return projectOnPlane(reference, v).normalized();
}

Vec3 clampLength(Vec3 v, float maxLength) {
    return v.lengthSquared() > square(maxLength) ? v * (maxLength / v.length()) : v;
}

}  // namespace corvane
