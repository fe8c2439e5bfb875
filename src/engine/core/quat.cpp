/*
 * Builds and compares rotations, leaving the square-root and interpolation work to glm behind
 * small converters. The builders lean on one another: `lookAlong` ends in `fromAxes`, or in
 * `fromTo` when it has no side axis, and `fromTo` ends in `angleAxis`. Equality and
 * `rotateTowards` both rest on `angle`.
 */
#include "engine/core/quat.h"

#include <glm/gtc/quaternion.hpp>

namespace corvane {
namespace {

// This glm constructor takes w first, whereas `Quat` keeps it last.
glm::quat toGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 toGlm(Vec3 v) { return {v.x, v.y, v.z}; }
Quat fromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding noise around zero must not read back as 360.
float toFullCircle(float radians) {
    constexpr float kNoise = 1e-4f;
    const float degrees = radians * kRadToDeg;
    if (std::abs(degrees) < kNoise) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quat Quat::euler(Vec3 degrees) {
    const Vec3 half = degrees * (kDegToRad / 2);
    // Each factor turns about one axis and holds the sine and cosine of half its angle. The
    // rightmost acts first, so the order of the factors is what fixes z, x, y.
    return Quat{0, std::sin(half.y), 0, std::cos(half.y)} * Quat{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quat{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.normalized();
    return unit == Vec3{} ? Quat{} : fromGlm(glm::angleAxis(degrees * kDegToRad, toGlm(unit)));
}

Quat Quat::lookAlong(Vec3 direction, Vec3 upward) {
    const Vec3 ahead = direction.normalized();
    if (ahead == Vec3{}) return {};
    const Vec3 side = cross(upward.normalized(), ahead).normalized();
    // A direction parallel to `upward` leaves no side axis, so the roll is whatever the shortest
    // turn from forward gives.
    if (side == Vec3{}) return fromTo(Vec3::forward(), ahead);
    return fromAxes(side, cross(ahead, side), ahead);
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
    const Vec3 axis = cross(from.normalized(), to.normalized()).normalized();
    // Equal or opposite directions have no cross product. The angle is then 0 or 180, and an axis
    // at right angles to `from` serves for both.
    return angleAxis(angle(from, to), axis == Vec3{} ? perpendicular(from) : axis);
}

Quat Quat::fromAxes(Vec3 xAxis, Vec3 yAxis, Vec3 zAxis) {
    return fromGlm(glm::quat_cast(glm::mat3(toGlm(xAxis), toGlm(yAxis), toGlm(zAxis)))).normalized();
}

Vec3 Quat::eulerAngles() const {
    constexpr float kVertical = 1e-4f;
    const Vec3 ahead = forward();
    const float level = ahead.flat().length();
    // Looking 45 degrees up gives -45 here, reported as 315.
    const float pitch = toFullCircle(std::atan2(-ahead.y, level));

    // Looking straight up or down, yaw and roll are the same turn: report all of it as yaw.
    if (level < kVertical) return {pitch, toFullCircle(std::atan2(-right().z, right().x)), 0};
    // Both y parts carry the cosine of the pitch, which cancels out in the quotient. Near the
    // vertical it approaches zero, hence the case above.
    return {pitch, toFullCircle(std::atan2(ahead.x, ahead.z)), toFullCircle(std::atan2(right().y, up().y))};
}

Quat Quat::normalized() const { return fromGlm(glm::normalize(toGlm(*this))); }

bool Quat::operator==(const Quat& other) const {
    constexpr float kToleranceDegrees = 0.01f;
    return angle(*this, other) < kToleranceDegrees;
}

float angle(Quat a, Quat b) {
    const Quat turn = a.inverse() * b;
    // A quaternion and its negative are the same orientation. Dropping the sign of w picks the
    // shorter turn, so 270 degrees reads as 90.
    return 2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.length(), std::abs(turn.w)) * kRadToDeg;
}

Quat slerp(Quat from, Quat to, float t) { return t <= 0 ? from : t >= 1 ? to : slerpUnclamped(from, to, t); }

Quat slerpUnclamped(Quat from, Quat to, float t) { return fromGlm(glm::slerp(toGlm(from), toGlm(to), t)).normalized(); }

Quat rotateTowards(Quat current, Quat target, float maxDegrees) {
    const float remaining = angle(current, target);
    // With 90 degrees left and a limit of 30, t is 1/3. The zero test prevents a division by zero
    // when the limit is negative.
    return remaining <= maxDegrees || remaining == 0 ? target : slerpUnclamped(current, target, maxDegrees / remaining);
}

}  // namespace corvane
